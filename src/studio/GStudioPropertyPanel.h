// The panel of the selected object (the current piece when nothing in it is selected): its
// name, class, the kind of the record that derives it and that record's parents, and the values
// of the record (of the piece's own layer, for a piece), whose texts can be edited.
#pragma once
#include <QTableWidget>
#include <vector>

class GData;
class GHostSession;
class GObject;

class GStudioPropertyPanel : public QTableWidget {
  Q_OBJECT

 public:
  GStudioPropertyPanel(GHostSession& session, QWidget* parent = nullptr);

  // The object the panel shows now, or null.
  GObject* Shown() const { return m_shown; }
  // Rebuilds the panel from the document's selection.
  void Refresh();

 signals:
  // The user typed a new text for a value (a number or a formula).
  void ValueEdited(GData* value, const QString& text);

 private:
  GObject* Selected() const;
  void AddRow(const QString& field, const QString& text, GData* value = nullptr);

  GHostSession& m_session;
  GObject* m_shown = nullptr;
  std::vector<GData*> m_rowValues;  // the value of each row, null for the rows that are not values
  bool m_refreshing = false;
};
