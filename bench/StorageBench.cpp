// Storage: an undo snapshot stored and loaded (the document's archive serialisation in
// memory), the document file saved and loaded, and the two versions of the file format compared.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BenchSizes.h"
#include "GSyntheticPattern.h"
#include "io/GDocumentFile.h"
#include "io/GDocumentFormat.h"
#include "platform/CMemFile.h"
#include "support/CUndoManage.h"

namespace {
std::string FilePath(int scale) {
  return (std::filesystem::temp_directory_path() / ("vexa-bench-" + std::to_string(scale) + ".json")).string();
}

void UndoSnapshotStore(benchmark::State& state) {
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(static_cast<int>(state.range(0)));
  pattern.Session().ActivateWithoutUndo();
  CMemFile snapshot;
  for (auto _ : state) GetUndoManage()->Store(&snapshot);
  state.counters["bytes"] = static_cast<double>(snapshot.GetLength());
}
BENCHMARK(UndoSnapshotStore)->Apply(AtEverySize);

void UndoSnapshotLoad(benchmark::State& state) {
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(static_cast<int>(state.range(0)));
  pattern.Session().ActivateWithoutUndo();
  CMemFile snapshot;
  GetUndoManage()->Store(&snapshot);
  const int records = pattern.RecordCount();
  for (auto _ : state) GetUndoManage()->Load(&snapshot);
  if (pattern.RecordCount() != records) state.SkipWithError("the snapshot did not load back whole");
}
BENCHMARK(UndoSnapshotLoad)->Apply(AtEverySize);

// A full undo history of the largest document: max depth + 1 check points, each a whole
// snapshot; "bytes" is what the history holds (the default depth 5, and 100). Run once: the
// deep history of the largest document takes several gigabytes.
void UndoFullHistory(benchmark::State& state) {
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(100);
  pattern.Session().ActivateWithoutUndo();
  CUndoManage* undo = GetUndoManage();
  const int depth = static_cast<int>(state.range(0));
  undo->EnableUndo(true);
  undo->SetMaxDepth(depth);
  for (auto _ : state) {
    for (int i = 0; i <= depth; ++i) undo->CheckPoint();
  }
  state.counters["bytes"] = static_cast<double>(undo->GetSnapshotBytes());
  state.counters["snapshots"] = undo->GetUndoCount();
  undo->ClearUndoList();
  undo->EnableUndo(false);
  undo->SetMaxDepth(GSysSetting::kDefaultUndoDepth);
}
BENCHMARK(UndoFullHistory)
    ->ArgName("depth")
    ->Arg(GSysSetting::kDefaultUndoDepth)
    ->Arg(100)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);

void FileSave(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(scale);
  pattern.Session().ActivateWithoutUndo();
  const std::string path = FilePath(scale);
  GDocumentFileResult saved;
  for (auto _ : state) {
    saved = GDocumentFile::Save(path, pattern.Document());
    if (!saved) break;
  }
  if (!saved) state.SkipWithError(saved.error.c_str());
  std::error_code error;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path, error));
  std::filesystem::remove(path, error);
}
BENCHMARK(FileSave)->Apply(AtEverySize);

void FileLoad(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(scale);
  pattern.Session().ActivateWithoutUndo();
  const std::string path = FilePath(scale);
  const int records = pattern.RecordCount();
  GDocumentFileResult result = GDocumentFile::Save(path, pattern.Document());
  for (auto _ : state) {
    if (!result) break;
    result = GDocumentFile::Load(path, pattern.Document());
  }
  if (!result) state.SkipWithError(result.error.c_str());
  if (pattern.RecordCount() != records) state.SkipWithError("the file did not load back whole");
  std::error_code error;
  std::filesystem::remove(path, error);
}
BENCHMARK(FileLoad)->Apply(AtEverySize);

// The ×2 document stored in version 1 and in the current version of the file format: the file's size and its load
// (parse, checks, conversion of version 1, evaluation of every record and nest).
void LoadOfVersion(benchmark::State& state, long version) {
  const int scale = static_cast<int>(state.range(0));
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(scale);
  pattern.Session().ActivateWithoutUndo();
  const std::string path = FilePath(scale);
  const int records = pattern.RecordCount();
  std::string text;
  GDocumentFileResult result = GDocumentFile::Format(pattern.Document(), text, version);
  if (result) {
    std::ofstream(path, std::ios::binary) << text;
    for (auto _ : state) {
      result = GDocumentFile::Load(path, pattern.Document());
      if (!result) break;
    }
  }
  if (!result) state.SkipWithError(result.error.c_str());
  if (pattern.RecordCount() != records) state.SkipWithError("the file did not load back whole");
  state.counters["bytes"] = static_cast<double>(text.size());
  std::error_code error;
  std::filesystem::remove(path, error);
}
void FileLoadVersion1(benchmark::State& state) { LoadOfVersion(state, 1); }
void FileLoadCurrentVersion(benchmark::State& state) { LoadOfVersion(state, GDocumentFormat::kVersion); }
BENCHMARK(FileLoadVersion1)->ArgName("scale")->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(FileLoadCurrentVersion)->ArgName("scale")->Arg(2)->Unit(benchmark::kMillisecond);
}  // namespace
