// The embedded sample document: a half front bodice with a waist dart, a half front skirt
// and a sleeve with a curved cap, side by side on the top layer, in centimetres. Outline
// corners are named A, B, C ... in clockwise order; points of curves and the skirt's slash
// points on its waist and hem have lower-case names, except the sleeve's cap top B.
#pragma once

class GDocument;

class GSampleDocument {
 public:
  // Replaces the document's contents by the sample, every record evaluated, the bodice
  // current and the document unmodified.
  static void Build(GDocument& document);

 private:
  static void AddBodice(GDocument& document);
  static void AddSkirt(GDocument& document);
  static void AddSleeve(GDocument& document);
};
