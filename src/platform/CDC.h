// Device context of a window; the host's drawing goes through GDC, which wraps one.
#pragma once

class CWnd;

class CDC {
 public:
  virtual ~CDC() = default;
};

class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* window) : m_window(window) {}
  CWnd* GetWindow() const { return m_window; }

 private:
  CWnd* m_window;
};
