/*
 * Builds the lines of a measurement table and joins them into one text. Text calls Lines, which
 * measures afresh on each call: MeasureRow gives centimetres and InCurrentUnit converts them. The
 * rows and the attached layer are held as plain pointers, so the objects behind them must still
 * exist when the table is read.
 */
#include "host/dialogs/CMeasureTablePatDlg.h"

#include <cstdio>
#include <vector>

#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/document/GSewOutline.h"
#include "host/objects/GCurve.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"
#include "host/objects/GUnitSettings.h"

namespace {
std::string NameOf(const GObject* object) { return object ? object->GetName().str() : std::string("?"); }

// The factor is the number of centimetres in one unit: with a factor of 2.54, 10 cm becomes about
// 3.94.
double InCurrentUnit(double centimetres) { return centimetres / GUnitSettings::CurrentLengthFactor(); }
}  // namespace

void CMeasureTablePatDlg::Attach(GLayer* top, int markMode) {
  m_top = top;
  m_markMode = markMode;
}

void CMeasureTablePatDlg::AddMeasureSut(const MeasureSut& row) { m_rows.push_back(row); }

// A missing end, or one that is not a point, measures 0, so its row still appears in the table.
double CMeasureTablePatDlg::MeasureRow(const MeasureSut& row) {
  if (!row.start || !row.end || !row.start->Is<GPoint>() || !row.end->Is<GPoint>()) return 0.0;
  const auto& from = *static_cast<const GPoint*>(row.start);
  const auto& to = *static_cast<const GPoint*>(row.end);
  if (!row.curve) return GMath::Distance(from, to);
  GPolyline along;
  std::vector<double> xs, ys;
  row.curve->InterceptPolyline(from.x, from.y, to.x, to.y, xs, ys);
  along.SetPoints(std::move(xs), std::move(ys));
  return along.Length();
}

std::vector<CMeasureTablePatDlg::Line> CMeasureTablePatDlg::Lines() const {
  std::vector<Line> lines;
  for (const MeasureSut& row : m_rows) {
    std::string what = NameOf(row.pattern) + " " + NameOf(row.start) + "-";
    if (row.curve) what += NameOf(row.curve) + "-";
    what += NameOf(row.end);
    lines.push_back({what, InCurrentUnit(MeasureRow(row))});
  }
  // Rows take precedence: the layer's pieces are measured only when no row was added.
  if (!m_rows.empty() || !m_top) return lines;
  for (GPattern* piece : m_top->GetPatterns()) {
    lines.push_back({piece->GetName().str() + " outline", InCurrentUnit(piece->Length())});
    if (const GSewOutline* cut = piece->GetPatternSew()) {
      lines.push_back({piece->GetName().str() + " cut line", InCurrentUnit(cut->Length())});
    }
  }
  return lines;
}

std::string CMeasureTablePatDlg::Text() const {
  const std::vector<Line> lines = Lines();
  if (lines.empty()) return "no rows";
  const std::string unit = GUnitSettings::CurrentLengthName().str();
  std::string text;
  for (const Line& line : lines) {
    char number[32];
    std::snprintf(number, sizeof number, "%.2f", line.length);
    // The separator goes before each line but the first, so none trails.
    text += (text.empty() ? "" : "; ") + line.what + " " + number + " " + unit;
  }
  return text;
}
