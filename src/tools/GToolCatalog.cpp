/*
 * Enters the tools of five groups in GToolRegistry, each as a class given by template argument
 * with three strings: the name it is selected by, a line of description and its group. One
 * function does all of it and keeps no state of its own; the result lives in the registry. The
 * studio window shows the registered tools by subsystem and starts one by its name, so a tool
 * needs its entry to appear there. Adding a tool takes two edits, the include of its header and a
 * Register call, and the group string equals the folder of that header under tools.
 */
#include "tools/GToolCatalog.h"

#include "framework/GToolRegistry.h"
#include "tools/annotate/DToolFormulaEdit.h"
#include "tools/annotate/DToolPicker.h"
#include "tools/annotate/GToolFlag.h"
#include "tools/annotate/GToolMeasureClean.h"
#include "tools/annotate/GToolMeasureCorase.h"
#include "tools/annotate/GToolMeasureSew.h"
#include "tools/annotate/GToolModifyCurve.h"
#include "tools/annotate/GToolOutSew.h"
#include "tools/annotate/GToolSiLiuLine.h"
#include "tools/dart/DToolPlyPleate.h"
#include "tools/dart/DToolPleate.h"
#include "tools/dart/GToolCommonPleat.h"
#include "tools/dart/GToolFullPleate.h"
#include "tools/dart/GToolMutiTransPleate.h"
#include "tools/dart/GToolPly.h"
#include "tools/dart/GToolTransPattern.h"
#include "tools/dart/GToolTransPleate.h"
#include "tools/grading/GToolFrameMark.h"
#include "tools/grading/GToolPointFrameMark.h"
#include "tools/grading/GToolAutoMark.h"
#include "tools/grading/GToolLineMark.h"
#include "tools/grading/GToolPointLenMark.h"
#include "tools/grading/GToolPointMark.h"
#include "tools/grading/GToolNetPattern.h"
#include "tools/grading/GToolPointScaleMark.h"
#include "tools/grading/GToolShrinkPattern.h"
#include "tools/grading/GToolShrinkPoint.h"
#include "tools/piece/GToolCombinePattern.h"
#include "tools/piece/GToolDelete.h"
#include "tools/piece/GToolDigPattern.h"
#include "tools/piece/GToolHemPattern.h"
#include "tools/piece/GToolMirrorPattern.h"
#include "tools/piece/GToolParallelPattern.h"
#include "tools/piece/GToolSeparatePattern.h"
#include "tools/piece/GToolZKPattern.h"
#include "tools/piece/PToolPatternCut.h"
#include "tools/spread/GToolMutiMidSpreadPattern.h"
#include "tools/spread/GToolMutiShuntPattern.h"
#include "tools/spread/GToolMutiSpreadPattern.h"
#include "tools/spread/GToolPartMutiSpreadPattern.h"
#include "tools/spread/GToolSectorPattern.h"
#include "tools/spread/GToolSwingPattern.h"

// Has to run before these tools are looked up by name. Nothing here records an earlier call, so a
// second call sends every entry to the registry again. The names all differ, and a new one must
// differ too, so that a name leads to one tool. Only the call ties a class to its strings: the
// compiler also accepts a class under another tool's name, so check the pair when copying an
// entry.
void GToolCatalog::RegisterAll() {
  // The groups do not come in unbroken runs: this piece tool stands first, and the other piece
  // tools follow much later with annotate entries between them. Code that lists tools by group has
  // to collect them by the third string, not by neighbouring entries.
  GToolRegistry::Register<GToolMirrorPattern>(
      "mirror", "mirror a piece about an axis through two of its outline points into a new piece", "piece");
  // The entries after this one build on points that already have rules: the length tool starts
  // from one graded point, the scale tool works between two, and the point-frame tool carries over
  // the rules a piece has.
  GToolRegistry::Register<GToolPointMark>("point-grading", "grading rules on points: the nest of sizes of a piece",
                                          "grading");
  GToolRegistry::Register<GToolPointLenMark>(
      "point-length-grading", "grade a chain of points from a graded point, each step growing by a length more",
      "grading");
  GToolRegistry::Register<GToolPointScaleMark>(
      "point-scale-grading", "grade the points of a chain between two graded points in proportion to their place",
      "grading");
  GToolRegistry::Register<GToolPointFrameMark>(
      "point-frame-grading", "carry a piece's point rules onto another piece by pairs of points, along both outlines",
      "grading");
  // Easily confused with GToolPointFrameMark above: this one keeps the shape of outline stretches,
  // while that one copies point rules between pieces.
  GToolRegistry::Register<GToolFrameMark>(
      "frame-grading", "grading frames: stretches of outline that keep their shape between two points in every size",
      "grading");
  GToolRegistry::Register<GToolLineMark>(
      "line-grading", "grading lines across a piece, each spreading the piece beside it by size", "grading");
  // Covers ground that point-grading, line-grading and base-point also cover as separate tools, so
  // a change to how one of those is described may concern this text as well.
  GToolRegistry::Register<GToolAutoMark>(
      "auto-grading", "the grading tool of the grading mode: base point, point rules, line rules or scale", "grading");
  GToolRegistry::Register<GToolShrinkPattern>(
      "shrinkage", "fabric shrinkage between two pairs of points: the graded outlines stretched to take it back",
      "grading");
  // The class name resembles that of the shrinkage tool above, but this entry is about the point
  // that stays fixed in every size, not about fabric shrinkage.
  GToolRegistry::Register<GToolShrinkPoint>(
      "base-point", "the grading base point of a piece, which stays in place in every size", "grading");
  GToolRegistry::Register<GToolNetPattern>(
      "grading-net", "grading nets over a piece: lines at a spacing along and across a line through two points",
      "grading");
  GToolRegistry::Register<GToolMutiSpreadPattern>(
      "multi-spread", "slash and spread a piece along cut lines, opening each by lengths", "spread");
  GToolRegistry::Register<GToolMutiMidSpreadPattern>(
      "middle-spread", "spread a piece about a middle line: cut points turned and laid along the bent line", "spread");
  GToolRegistry::Register<GToolPartMutiSpreadPattern>(
      "partial-spread", "slash and spread a band of a piece in equal parts, between four outline points", "spread");
  // From here to the end of the spread group the descriptions promise a new piece; the three
  // spread entries before do not. The wording is how a user learns this, so keep it true to the
  // tool.
  GToolRegistry::Register<GToolMutiShuntPattern>(
      "shunt", "slide one half of a piece along a cut and across it into a new piece, in the shunt dialog", "spread");
  GToolRegistry::Register<GToolSectorPattern>(
      "sector-spread", "spread one half of a piece away from the other along a cut, in a wedge, into a new piece",
      "spread");
  GToolRegistry::Register<GToolSwingPattern>(
      "swing", "turn one half of a piece about a point of its outline, along a drawn cut path, into a new piece",
      "spread");
  // This name is also the beginning of the next two, dart-transfer-ratio and dart-transfer-multi.
  // Names must be compared whole: a search by prefix for dart-transfer would match three entries.
  GToolRegistry::Register<GToolTransPattern>("dart-transfer",
                                             "move a dart to another point of the outline, into a new piece", "dart");
  GToolRegistry::Register<GToolTransPleate>(
      "dart-transfer-ratio", "move a share of a dart to another point of the outline, into a new piece", "dart");
  GToolRegistry::Register<GToolMutiTransPleate>(
      "dart-transfer-multi", "spread a share of a dart over several points of the outline, into a new piece", "dart");
  GToolRegistry::Register<GToolCommonPleat>(
      "common-pleat", "add a dart to a piece (straight, on a bisector, a diamond, by leg widths, inside), kept as a pleat",
      "dart");
  // The two correcting tools have nearly the same class names and texts. DToolPleate belongs to
  // darts and DToolPlyPleate to plies and openings; swapping them would still compile.
  GToolRegistry::Register<DToolPleate>(
      "correct-pleat", "true the outline at a dart: double click on it, or pick its legs and the outline beyond", "dart");
  GToolRegistry::Register<DToolPlyPleate>(
      "correct-ply", "true the outline at a ply or opening: double click on it, or pick both legs and the outline beyond",
      "dart");
  GToolRegistry::Register<GToolFullPleate>(
      "full-pleat", "a dart of the piece between two lines drawn point by point from one apex, open or closed", "dart");
  GToolRegistry::Register<GToolPly>(
      "ply", "a ply of the piece: a band between two outline points to a depth, or a path through the piece", "dart");
  GToolRegistry::Register<GToolSiLiuLine>("grain-line", "drag or align the grain line of a piece; piece information",
                                          "annotate");
  // Grouped with the pieces although it takes any object. Whatever is built on the object goes
  // too, so the description warns of more than the one deletion.
  GToolRegistry::Register<GToolDelete>("delete", "delete an object and everything built on it", "piece");
  GToolRegistry::Register<DToolPicker>(
      "picker", "select objects; Shift-drag a point and everything built on it follows; edit a value's formula",
      "annotate");
  GToolRegistry::Register<GToolModifyCurve>(
      "curve-modify",
      "draw a curve through clicked points to replace an outline stretch; drag, slide, insert and retype curve points",
      "annotate");
  GToolRegistry::Register<DToolFormulaEdit>(
      "formula-edit", "drag and restyle formula annotations, show or hide a point's, edit a value's formula",
      "annotate");
  // Needs a closed path, unlike separate below, which cuts along a path through a piece and drops
  // one half as a new piece.
  GToolRegistry::Register<PToolPatternCut>("cut", "a new piece along a closed path of points and curves", "piece");
  GToolRegistry::Register<GToolDigPattern>(
      "dig-out", "a new piece of one outline stretch and another carried onto its ends by a similarity", "piece");
  GToolRegistry::Register<GToolHemPattern>(
      "hem", "a new piece extended beyond a straight edge by the mirror image of the strip up to a path", "piece");
  GToolRegistry::Register<GToolZKPattern>(
      "placket",
      "a placket edge line at a width inside the outline between two points; select to delete, edit its width",
      "piece");
  GToolRegistry::Register<GToolSeparatePattern>(
      "separate", "cut a piece along a path through its points and curves; the half dropped as a new piece", "piece");
  GToolRegistry::Register<GToolParallelPattern>(
      "parallel",
      "push one half of a piece, cut off along a path, away from the rest across the cut; a new piece", "piece");
  GToolRegistry::Register<GToolCombinePattern>(
      "combine", "join two pieces along a seam, the current piece carried onto the other's seam ends", "piece");
  GToolRegistry::Register<GToolOutSew>("seam-allowance", "seam allowance of a piece, segment by segment; its cut line",
                                       "annotate");
  GToolRegistry::Register<GToolFlag>("flag", "flags of a piece: notches, drill marks and flag lines; mark and delete",
                                      "annotate");
  GToolRegistry::Register<GToolMeasureClean>(
      "measure", "straight distances and curve lengths between points of a piece, in the measurement table", "annotate");
  // Works on the cut line, which the seam-allowance entry also names, not on the plain outline.
  // Two positions split a closed line in two: on one 100 long with 30 between them one way and 70
  // the other, the shorter way gives 30.
  GToolRegistry::Register<GToolMeasureCorase>(
      "measure-seam", "the length of a piece's cut line between two positions, the shorter way round", "annotate");
  GToolRegistry::Register<GToolMeasureSew>("measure-table", "the measurement table of the pieces", "annotate");
}
