/*
 * Hands out object ids from one process-wide counter, passes change reports to a single hook, and
 * supplies the behaviour a subclass starts from. The default geometry and drawing operations do
 * nothing or report no hit. The highlighted draws select their own pen and then call the virtual
 * Draw, so a subclass gets all three looks by overriding Draw alone.
 */
#include "host/objects/GObject.h"

#include <atomic>

#include "host/objects/GDC.h"
#include "host/objects/GFieldExchange.h"
#include "platform/CPen.h"

namespace {
std::atomic<long>& NextId() {
  static std::atomic<long> next{1};
  return next;
}

GObject::ChangeHook g_changeHook = nullptr;
}  // namespace

void GObject::SetChangeHook(ChangeHook hook) { g_changeHook = hook; }

void GObject::Changed() {
  if (g_changeHook && m_pOwnerLayer) g_changeHook(this);
}

const GRuntimeClass GObject::classGObject = {"GObject", nullptr, nullptr};
const GRuntimeClass* GObject::GetRuntimeClass() const { return &classGObject; }

GObject::GObject() : m_nId(NextId()++) {}

GObject::GObject(const GObject& other) : m_bVisible(other.m_bVisible), m_nId(NextId()++), m_strName(other.m_strName) {}

// The target keeps its own id, owner, record and watch.
GObject& GObject::operator=(const GObject& other) {
  m_strName = other.m_strName;
  m_bVisible = other.m_bVisible;
  return *this;
}

GObject::~GObject() = default;

void GObject::SetId(long id) {
  m_nId = id;
  long next = NextId().load();
  // A failed exchange reloads next, so the loop also ends when another thread has raised the
  // counter past id. With the counter at 5, SetId(9) raises it to 10 and SetId(3) leaves it.
  while (next <= id && !NextId().compare_exchange_weak(next, id + 1)) {
  }
}

void GObject::Move(double, double) {}
void GObject::Rotate(double, double, double) {}
void GObject::Draw(GDC*) {}

void GObject::DrawSelect(GDC* gdc) {
  CPen pen(PS_SOLID, 2, RGB(255, 0, 0));
  CPen* old = gdc->SelectObject(&pen);
  Draw(gdc);
  // The old pen must go back before the local one is destroyed at the end of the scope.
  gdc->SelectObject(old);
}

void GObject::DrawUnActive(GDC* gdc) {
  CPen pen(PS_SOLID, 1, RGB(160, 160, 160));
  CPen* old = gdc->SelectObject(&pen);
  Draw(gdc);
  gdc->SelectObject(old);
}

// The deletion look: what a deletion would remove, drawn in red before it goes.
void GObject::DrawDelete(GDC* gdc) {
  CPen pen(PS_SOLID, 2, RGB(200, 50, 50));
  CPen* old = gdc->SelectObject(&pen);
  Draw(gdc);
  gdc->SelectObject(old);
}

BOOL GObject::PtInRect(double, double, double, double) const { return FALSE; }
double GObject::HitDistance(double, double) const { return kNoHit; }

void GObject::Serialize(GFieldExchange& fx) {
  fx.Text("name", m_strName);
  fx.Flag("visible", m_bVisible);
}
