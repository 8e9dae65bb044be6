#include "exchange/GDxfImportBuilder.h"

#include "geometry/GPieceBuilder.h"
#include "geometry/GPieceFlags.h"
#include "host/document/GDocument.h"
#include "host/document/GMarkData.h"
#include "host/document/GMarkGroup.h"
#include "host/document/GPattern.h"
#include "host/document/MarkPointSut.h"

namespace {

class GImportedPieceMaker {
 public:
  GImportedPieceMaker(const GImportedPiece& piece, GDocument& document)
      : m_piece(piece), m_builder(document, CString(piece.name.c_str()), piece.frame) {}

  GPattern* Make() {
    const std::vector<GPoint*> outline = MakeOutline();
    for (const GImportedChain& chain : m_piece.internals) MakeInternal(chain);
    for (GVec2 at : m_piece.drillHoles) AddInnerMark(m_made, NewPoint(GImportedVertex{at}, false));
    for (int notch : m_piece.notches) AddOutlineNotch(m_made, outline[notch]);
    for (GVec2 at : m_piece.freeNotches) AddOutlineNotch(m_made, NewPoint(GImportedVertex{at}, false));
    if (m_piece.hasGrain) {
      m_made->GetSiLiu().SetEnds(m_piece.grainEnd.x, m_piece.grainEnd.y, m_piece.grainHead.x, m_piece.grainHead.y);
    }
    MakeGrading(outline);
    return m_made;
  }

 private:
  // A point of the piece; the samples a curve keeps have no name, so that the drawing names
  // only the points the file marks.
  GPoint* NewPoint(const GImportedVertex& vertex, bool onCurveOnly) {
    // Names are appended, not summed with a literal: GCC 12 at -O3 (the benchmarks' Release
    // build) reports a false overlap (-Wrestrict) in an inlined "P" + std::string.
    const CString name(vertex.sample ? std::string() : std::string("P").append(std::to_string(++m_points)));
    return onCurveOnly ? m_builder.FreePoint(name, vertex.at.x, vertex.at.y) : m_builder.Point(name, vertex.at.x, vertex.at.y);
  }

  // The curve through the points. Through samples (`sampled`) it runs straight from one to the
  // next, a shaping point halfway along each piece: a curve through samples alone would swing
  // out between unevenly spaced ones, and the file's line is what the piece must keep.
  GCurve* NewCurve(GPoint* from, const std::vector<GPoint*>& inner, GPoint* to, bool sampled) {
    std::vector<GPoint*> keys{from};
    keys.insert(keys.end(), inner.begin(), inner.end());
    keys.push_back(to);
    std::vector<std::pair<GPoint*, double>> points;
    for (size_t i = 0; i < keys.size(); ++i) {
      if (i > 0 && sampled) {
        const GVec2 halfway{(keys[i - 1]->x + keys[i]->x) / 2, (keys[i - 1]->y + keys[i]->y) / 2};
        points.push_back({NewPoint(GImportedVertex{halfway, true, true}, true), GPieceBuilder::kFree});
      }
      points.push_back({keys[i], GPieceBuilder::kKey});
    }
    return m_builder.Curve(CString(std::string("C").append(std::to_string(++m_curves))), points);
  }

  // Which vertices start or end a stretch: the corners, and at least two of them on a closed
  // chain (a piece that is curved all round is cut into two curves).
  static std::vector<bool> Corners(const GImportedChain& chain) {
    const size_t n = chain.vertices.size();
    std::vector<bool> corner(n);
    size_t count = 0, first = 0;
    for (size_t i = n; i-- > 0;) {
      corner[i] = !chain.vertices[i].curve;
      if (corner[i]) {
        ++count;
        first = i;
      }
    }
    if (!chain.closed) {
      corner.front() = corner.back() = true;
    } else if (count < 2) {
      corner[first] = corner[(first + n / 2) % n] = true;
    }
    return corner;
  }

  // The outline record over the chain's corners and curves; the point made for each vertex.
  std::vector<GPoint*> MakeOutline() {
    const GImportedChain& chain = m_piece.outline;
    const size_t n = chain.vertices.size();
    const std::vector<bool> corner = Corners(chain);
    size_t start = 0;
    while (!corner[start]) ++start;
    std::vector<GPoint*> points(n);
    std::vector<GObject*> elements;
    GPoint* last = points[start] = NewPoint(chain.vertices[start], false);
    elements.push_back(last);
    std::vector<GPoint*> run;
    bool sampled = false;
    for (size_t k = 1; k <= n; ++k) {
      const size_t i = (start + k) % n;
      if (k < n && !corner[i]) {
        run.push_back(points[i] = NewPoint(chain.vertices[i], true));
        sampled = sampled || chain.vertices[i].sample;
        continue;
      }
      GPoint* end = k < n ? (points[i] = NewPoint(chain.vertices[i], false)) : points[start];
      if (!run.empty()) elements.push_back(NewCurve(last, run, end, sampled));
      if (k < n) elements.push_back(end);
      last = end;
      run.clear();
      sampled = false;
    }
    m_made = m_builder.Outline(elements);
    return points;
  }

  void MakeInternal(const GImportedChain& chain) {
    const std::vector<bool> corner = Corners(chain);
    GPoint* last = NewPoint(chain.vertices.front(), false);
    std::vector<GPoint*> run;
    bool sampled = false;
    for (size_t i = 1; i < chain.vertices.size(); ++i) {
      if (!corner[i]) {
        run.push_back(NewPoint(chain.vertices[i], true));
        sampled = sampled || chain.vertices[i].sample;
        continue;
      }
      GPoint* end = NewPoint(chain.vertices[i], false);
      if (run.empty()) {
        m_builder.Line(last, end);
      } else {
        NewCurve(last, run, end, sampled);
      }
      last = end;
      run.clear();
      sampled = false;
    }
  }

  // A rule for every vertex with shifts: a per-size table whose entry k is the step from size
  // k to size k + 1, so that each size puts the point where the file has it.
  void MakeGrading(const std::vector<GPoint*>& outline) {
    const int sizes = static_cast<int>(m_piece.sizes.size());
    if (sizes < 2 || m_piece.baseSize < 0 || m_piece.baseSize >= sizes) return;
    std::vector<CString> below, above;
    for (int i = 0; i < sizes; ++i) {
      if (i != m_piece.baseSize) (i < m_piece.baseSize ? below : above).push_back(CString(m_piece.sizes[i].c_str()));
    }
    m_made->CreatePatternMark()->SetSizeRange(below, CString(m_piece.sizes[m_piece.baseSize].c_str()), above);
    GMarkData* data = m_made->GetMakData();
    // The vertex order is the outline's; the points were made from its first corner on.
    for (size_t v = 0; v < outline.size(); ++v) {
      const std::vector<GVec2>& shift = m_piece.shifts.empty() ? std::vector<GVec2>{} : m_piece.shifts[v];
      if (shift.size() != static_cast<size_t>(sizes)) continue;
      MarkPointSut rule;
      rule.SetPoint(outline[v]);
      GData2Array* table = rule.GetDataX()->CreateRelData(sizes - 1);
      for (int k = 0; k + 1 < sizes; ++k) {
        GData2 step(DATA_LENGTH);
        step.SetValue(0, shift[k + 1].x - shift[k].x);
        step.SetValue(1, shift[k + 1].y - shift[k].y);
        table->SetAt(k, step);
      }
      data->AddMarkPoint(rule);
    }
  }

  const GImportedPiece& m_piece;
  GPieceBuilder m_builder;
  GPattern* m_made = nullptr;
  int m_points = 0;
  int m_curves = 0;
};

}  // namespace

std::vector<GPattern*> GDxfImportBuilder::Build(const std::vector<GImportedPiece>& pieces, GDocument& document) {
  std::vector<GPattern*> made;
  for (const GImportedPiece& piece : pieces) made.push_back(GImportedPieceMaker(piece, document).Make());
  document.AutoCreateAll();
  for (GPattern* piece : made) {
    if (piece->GetPatternMark()) piece->CreateMark();
  }
  return made;
}
