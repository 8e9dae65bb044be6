#include "app/GSampleDocument.h"

#include <string>

#include "app/GPieceBuilder.h"
#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/document/GPatternGroup.h"
#include "host/objects/GCurve.h"
#include "host/objects/GPoint.h"

namespace {
constexpr double K = GPieceBuilder::kKey;
constexpr double F = GPieceBuilder::kFree;
}  // namespace

void GSampleDocument::Build(GDocument& document) {
  document.DeleteContents();
  AddBodice(document);
  AddSkirt(document);
  AddSleeve(document);
  // Every piece is cut from the shell fabric (the seam tools work on pieces of a fabric group).
  auto* shell = new GPatternGroup("shell fabric");
  for (GPattern* piece : document.GetTopLayer()->GetPatterns()) shell->AddPattern(piece);
  document.GetTopLayer()->AddGroup(shell);
  document.AutoCreateAll();
  document.SetCurrPattern(document.GetTopLayer()->GetPatterns().front(), 0);
  document.SetModifiedFlag(0);
}

// Centre front on the left (x = 0), waist at y = 0; 24 x 42 cm, a waist dart 3 cm wide and
// 14 cm deep.
void GSampleDocument::AddBodice(GDocument& document) {
  GPieceBuilder b(document, "Bodice", GCoordinate(0, 0));
  GPoint* cfWaist = b.Point("A", 0, 0);
  GPoint* cfNeck = b.Point("B", 0, 34);
  GPoint* sideNeck = b.Point("C", 7, 42);
  GPoint* shoulder = b.Point("D", 19, 40);
  GPoint* underarm = b.Point("E", 24, 21);
  GPoint* sideWaist = b.Point("F", 23, 0);
  GPoint* dartRight = b.Point("G", 11.5, 0);
  GPoint* dartApex = b.Point("H", 10, 14);
  GPoint* dartLeft = b.Point("I", 8.5, 0);
  GCurve* neck = b.Curve("neck", {{cfNeck, K}, {b.FreePoint("n1", 6.5, 34.2), F}, {sideNeck, K}});
  GCurve* armhole = b.Curve("armhole", {{shoulder, K},
                                        {b.FreePoint("a1", 17.8, 30), K},
                                        {b.FreePoint("a2", 18.8, 22.5), F},
                                        {underarm, K}});
  b.Outline({cfWaist, cfNeck, neck, sideNeck, shoulder, armhole, underarm, sideWaist, dartRight, dartApex, dartLeft});
}

// Centre front on the left, hem at y = 0; 60 cm long, the side seam curving out to the hip.
// Slash points divide the waist (w1 to w3) and the hem (m1 to m3) into quarters from the
// centre front; they lie on those edges without being outline members.
void GSampleDocument::AddSkirt(GDocument& document) {
  GPieceBuilder b(document, "Skirt", GCoordinate(40, 0));
  GPoint* cfHem = b.Point("A", 0, 0);
  GPoint* cfWaist = b.Point("B", 0, 60);
  GPoint* sideWaist = b.Point("C", 17.5, 60.8);
  GPoint* hip = b.Point("D", 24, 42);
  GPoint* sideHem = b.Point("E", 25.5, 0);
  GCurve* hipCurve = b.Curve("hip", {{sideWaist, K}, {b.FreePoint("h1", 22.8, 57), F}, {hip, K}});
  b.Outline({cfHem, cfWaist, sideWaist, hipCurve, hip, sideHem});
  for (int k = 1; k <= 3; ++k) {
    const CString n(std::to_string(k).c_str());
    b.Point("w" + n, 17.5 * k / 4, 60 + 0.8 * k / 4);
    b.Point("m" + n, 25.5 * k / 4, 0);
  }
}

// Underarm line at y = 44, cap 14 cm high (fuller at the back, on the right), 58 cm long,
// tapering to a 22 cm wrist whose middle E ends the sleeve's centre line from the cap top B.
void GSampleDocument::AddSleeve(GDocument& document) {
  GPieceBuilder b(document, "Sleeve", GCoordinate(80, 0));
  GPoint* frontUnderarm = b.Point("A", 0, 44);
  GPoint* backUnderarm = b.Point("C", 32, 44);
  GPoint* backWrist = b.Point("D", 27, 0);
  GPoint* wristMiddle = b.Point("E", 16, 0);
  GPoint* frontWrist = b.Point("F", 5, 0);
  GCurve* cap = b.Curve("cap", {{frontUnderarm, K},
                                {b.FreePoint("c1", 4, 45), F},
                                {b.FreePoint("c2", 8, 51), K},
                                {b.FreePoint("B", 16, 58), K},
                                {b.FreePoint("c3", 24.5, 51), K},
                                {b.FreePoint("c4", 28.5, 46), F},
                                {backUnderarm, K}});
  b.Outline({frontUnderarm, cap, backUnderarm, backWrist, wristMiddle, frontWrist});
}
