// The application's clipboard: a format number and a list of typed entries. The list owns
// its entries; an entry's data pointer is not owned and must stay valid while it is listed.
#pragma once
#include <memory>
#include <vector>

struct G_PARAM_TYPE {
  int type = 0;
  void* data = nullptr;
  int size = 0;
};

class GPARAMTYPE {
 public:
  void SetValue(int type, void* data, int size) { m_param = {type, data, size}; }
  const G_PARAM_TYPE& GetPARANTYPE() const { return m_param; }

 private:
  G_PARAM_TYPE m_param;
};

class GPARAMTYPEA {
 public:
  void Add(GPARAMTYPE* entry) { m_entries.emplace_back(entry); }
  int GetCount() const { return static_cast<int>(m_entries.size()); }
  GPARAMTYPE* GetAt(int i) const;
  void RemoveAll() { m_entries.clear(); }
  // Drops every entry whose data pointer is `data`.
  void RemoveData(const void* data);

 private:
  std::vector<std::unique_ptr<GPARAMTYPE>> m_entries;
};

class GClipBoard {
 public:
  bool OpenClipBoard();
  void CloseClipBoard() { m_open = false; }
  void EmptyData();
  void SetFormat(long format) { m_format = format; }
  long GetFormat() const { return m_format; }
  bool IsEmpty() const { return m_entries.GetCount() == 0; }
  bool IsOpen() const { return m_open; }
  GPARAMTYPEA* GetData() { return &m_entries; }
  // Owners of listed data call this before destroying it, so that no entry outlives its data.
  void ForgetData(const void* data) { m_entries.RemoveData(data); }

 private:
  long m_format = 0;
  bool m_open = false;
  GPARAMTYPEA m_entries;
};

GClipBoard& GetClipBoard();
void ResetClipBoard();
