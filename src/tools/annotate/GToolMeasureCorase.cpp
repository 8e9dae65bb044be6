#include "tools/annotate/GToolMeasureCorase.h"

#include <cmath>
#include <memory>

#include "framework/GFeedbackScope.h"
#include "host/document/GDesignView.h"
#include "host/document/GPattern.h"
#include "host/document/GSewOutline.h"
#include "host/objects/GDC.h"
#include "host/objects/GUnitSettings.h"
#include "platform/CWnd.h"
#include "support/GLenUnit.h"

const char* const GToolMeasureCorase::kMessage = "测量毛缝:";
const char* const GToolMeasureCorase::kCaption = "放缝测量";

namespace {
constexpr COLORREF kArcColor = 0xFF0000;

double LengthOf(const std::vector<double>& xs, const std::vector<double>& ys) {
  GPolyline stretch;
  stretch.SetPoints(std::vector<double>(xs), std::vector<double>(ys));
  return stretch.Length();
}
}  // namespace

GToolMeasureCorase::~GToolMeasureCorase() = default;

void GToolMeasureCorase::ShorterArc(const GOutline& cutLine, const GPoint& a, const GPoint& b,
                                    std::vector<double>& xs, std::vector<double>& ys) {
  xs.clear();
  ys.clear();
  cutLine.InterceptPolyline(a.x, a.y, b.x, b.y, xs, ys);
  const double forwards = LengthOf(xs, ys);
  if (forwards < std::abs(cutLine.Length() - forwards)) return;
  xs.clear();
  ys.clear();
  cutLine.RevrseInterceptPolyline(a.x, a.y, b.x, b.y, xs, ys);
}

void GToolMeasureCorase::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  GPattern* piece = BeginClick(gpt);
  const GSewOutline* cutLine = piece ? piece->GetPatternSew() : nullptr;
  if (!cutLine) return;
  const GPoint local = ToPieceLocal(gpt);
  if (m_picks.IsEmpty()) {
    m_picks.AddOwned(std::make_unique<GPoint>(local.x, local.y));
    m_picks.AddCursor(local.x, local.y);
    return;
  }
  const GPoint& first = *m_picks.PointAt(0);
  GDC* gdc = ViewGDC();
  if (gdc->LToDLen(std::abs(local.x - first.x)) > kMinDistance ||
      gdc->LToDLen(std::abs(local.y - first.y)) > kMinDistance) {
    Measure(*cutLine, local);
  } else {
    Exit();
  }
}

void GToolMeasureCorase::Measure(const GOutline& cutLine, const GPoint& second) {
  std::vector<double> xs, ys;
  ShorterArc(cutLine, *m_picks.PointAt(0), second, xs, ys);
  const CString text = CString(kMessage) + GUnitSettings::FormatLength(LengthOf(xs, ys)) + " " +
                       GLenUnit::GetLengthUnitName();
  Exit();
  m_pView->MessageBox(text, kCaption, MB_ICONINFORMATION);
}

void GToolMeasureCorase::OnMouseMove(UINT, CPoint, GPoint gpt) {
  GPattern* piece = CurrPattern();
  if (!piece) {
    SetIconCursor(kCursorArrow);
    return;
  }
  if (!piece->GetPatternSew() || !m_picks.HasCursor()) return;
  MoveCursorTo(ToPieceLocal(gpt));
}

void GToolMeasureCorase::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  const GSewOutline* cutLine = piece ? piece->GetPatternSew() : nullptr;
  if (!cutLine || !m_picks.HasCursor()) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), kArcColor);
  std::vector<double> xs, ys;
  ShorterArc(*cutLine, *m_picks.PointAt(0), m_picks.Cursor(), xs, ys);
  GPolyline arc;
  arc.SetPoints(std::move(xs), std::move(ys));
  arc.Draw(gdc);
}
