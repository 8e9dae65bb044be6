// The list of the document's pieces: choosing one makes it current, its check box shows or
// hides it.
#pragma once
#include <QListWidget>

class GHostSession;
class GPattern;

class GStudioPieceList : public QListWidget {
  Q_OBJECT

 public:
  GStudioPieceList(GHostSession& session, QWidget* parent = nullptr);

  // Rebuilds the list from the top layer: one row a piece, checked when visible, the current
  // piece selected.
  void Refresh();

 signals:
  void PieceChosen(GPattern* piece);
  void VisibilityChosen(GPattern* piece, bool visible);

 private:
  GPattern* PieceAt(int row) const;

  GHostSession& m_session;
  bool m_refreshing = false;
};
