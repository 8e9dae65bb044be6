// The event interface of every tool. The order of the virtual functions is fixed: it is the
// order of the class's table of virtual functions.
#pragma once
#include "host/objects/GPoint.h"
#include "platform/CPoint.h"
#include "platform/CString.h"
#include "platform/CWnd.h"
#include "platform/Types.h"

class GDC;

// The event functions have empty bodies, so a derived tool overrides just those it handles. The
// numbers at the line ends give the position in the fixed order; a function inserted in between
// would shift every later one.
class GTool {
 public:
  GTool() = default;
  GTool(const GTool& other) = default;
  GTool& operator=(const GTool& other) = default;
  virtual ~GTool();                                               // 1
  virtual int IsUsable() { return 1; }                            // 2
  virtual void Enter() {}                                         // 3
  virtual void Exit() {}                                          // 4
  virtual void Begin() {}                                         // 5
  virtual void End() {}                                           // 6
  virtual void Cancel() {}                                        // 7
  virtual void OnDraw(GDC*) {}                                    // 8
  virtual void Draw(GDC*) {}                                      // 9
  // GEventDriver passes the MK_ flags first, then the pixel position, then the exact global
  // position.
  virtual void OnLButtonDown(UINT, CPoint, GPoint) {}             // 10
  virtual void OnLButtonUp(UINT, CPoint, GPoint) {}               // 11
  virtual void OnLButtonDblClk(UINT, CPoint, GPoint) {}           // 12
  virtual void OnMouseMove(UINT, CPoint, GPoint) {}               // 13
  virtual void OnRButtonDown(UINT, CPoint, GPoint) {}             // 14
  virtual void OnRButtonUp(UINT, CPoint, GPoint) {}               // 15
  virtual void OnRButtonDblClk(UINT, CPoint, GPoint) {}           // 16
  // GEventDriver passes the key code, a repeat count of 1 and flags of 0.
  virtual void OnKeyDown(UINT, UINT, UINT) {}                     // 17
  virtual void OnKeyUp(UINT, UINT, UINT) {}                       // 18
  virtual void OnChar(UINT, UINT, UINT) {}                        // 19
  virtual void OnSysKeyDown(UINT, UINT, UINT) {}                  // 20
  virtual void OnSysKeyUp(UINT, UINT, UINT) {}                    // 21
  // The default answers 0; GBaseTool answers 1.
  virtual int OnSetCursor(CWnd*, UINT, UINT) { return 0; }        // 22
  virtual int AddToDocument() { return 1; }                       // 23
  // Tools derived from GBaseTool start from 0 instead.
  virtual int IsIdeal() { return 1; }                             // 24
  virtual void ReceiveMeasage(UINT) {}                            // 25
  // GEventDriver calls Copy only after CanCopy answers nonzero, and Paste only after CanPaste
  // does, so overriding Copy alone leaves Ctrl+C without effect.
  virtual void Copy() {}                                          // 26
  virtual void Paste() {}                                         // 27
  virtual int CanCopy() { return 0; }                             // 28
  virtual int CanPaste() { return 0; }                            // 29

  // Copied along with the tool by the defaulted copy functions.
  CString m_strText;
};
