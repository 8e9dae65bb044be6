#include "host/dialogs/GDialogService.h"

#include "host/dialogs/GBatchDialogs.h"
#include "platform/CWnd.h"

namespace {
GBatchDialogs& Batch() {
  static GBatchDialogs batch;
  return batch;
}
GDialogService*& Current() {
  static GDialogService* current = nullptr;
  return current;
}
}  // namespace

GDialogService& GetDialogService() { return Current() ? *Current() : Batch(); }

void SetDialogService(GDialogService* service) {
  Current() = service;
  // Message boxes asked of a window reach the same service.
  if (service) {
    CWnd::SetMessageBoxHandler([](const CString& text, const CString& caption, UINT type) {
      return GetDialogService().MessageBox(text, caption, type);
    });
  } else {
    CWnd::SetMessageBoxHandler(nullptr);
  }
}
