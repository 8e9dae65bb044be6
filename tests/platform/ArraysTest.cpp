/*
 * Exercises the pointer arrays, the archive and the string formatting of the platform layer with
 * small values, including reads that run past the stored data and must throw.
 */
#include <gtest/gtest.h>

#include "platform/CArchive.h"
#include "platform/CPtrArray.h"
#include "platform/CString.h"
#include "platform/CTypedPtrArray.h"

TEST(PtrArray, InsertRemoveAndResizeKeepOrder) {
  int a = 1, b = 2, c = 3;
  CPtrArray list;
  list.Add(&a);
  list.Add(&c);
  // Inserting at 1 pushes &c from index 1 to index 2, which puts the three in the order a, b, c.
  list.InsertAt(1, &b);
  ASSERT_EQ(list.GetSize(), 3);
  EXPECT_EQ(list.GetAt(0), &a);
  EXPECT_EQ(list.GetAt(1), &b);
  EXPECT_EQ(list.GetAt(2), &c);
  list.RemoveAt(0);
  EXPECT_EQ(list.GetAt(0), &b);
  list.SetSize(0, -1);
  EXPECT_TRUE(list.IsEmpty());
}

TEST(TypedPtrArray, ReturnsTypedPointers) {
  int a = 7;
  CTypedPtrArray<CPtrArray, int*> list;
  list.Add(&a);
  EXPECT_EQ(*list.GetAt(0), 7);
  EXPECT_EQ(*list[0], 7);
}

TEST(Archive, RoundTripsValuesAndRejectsTruncatedData) {
  CMemFile file;
  {
    // The inner scope ends the storing archive before the file is rewound for the loading one.
    CArchive out(&file, CArchive::store);
    out << std::int32_t{-5} << 2.5 << CString("镜像");
  }
  file.SeekToBegin();
  CArchive in(&file, CArchive::load);
  std::int32_t i = 0;
  double d = 0;
  CString s;
  in >> i >> d >> s;
  EXPECT_EQ(i, -5);
  EXPECT_EQ(d, 2.5);
  EXPECT_EQ(s, CString("镜像"));
  // The three reads used up the data, so a fourth has to throw rather than hand back a made-up
  // value.
  EXPECT_THROW(in >> d, CArchiveException);
}

TEST(Archive, RejectsStringLongerThanData) {
  CMemFile file;
  {
    CArchive out(&file, CArchive::store);
    // The number stands where the string's length is read, and no characters follow it.
    out << std::uint32_t{1000};
  }
  file.SeekToBegin();
  CArchive in(&file, CArchive::load);
  CString s;
  EXPECT_THROW(in >> s, CArchiveException);
}

TEST(CStringFormat, FormatsLikePrintf) {
  CString s;
  s.Format("%d-%s-%.1f", 3, "a", 1.25);
  // 1.25 is exact in binary, so one decimal is a true tie; the expected text rounds it to the even
  // digit, 1.2 and not 1.3.
  EXPECT_EQ(s, CString("3-a-1.2"));
}
