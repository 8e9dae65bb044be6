/*
 * Lists the selected object, its record and its values as rows of a two-column table, and reports
 * an edited text as a signal without changing the value itself. Refresh rebuilds the rows through
 * AddRow, which keeps m_rowValues parallel to them, so that an edited row leads back to its value.
 * The panel holds plain pointers into the document and must be refreshed once the objects behind
 * them may have gone.
 */
#include "studio/GStudioPropertyPanel.h"

#include <QHeaderView>

#include "app/GHostSession.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GData.h"
#include "host/objects/GSource.h"
#include "studio/GStudioDialogs.h"

namespace {
QString NameOf(const GObject* object) {
  if (!object) return "(none)";
  const QString name = QString::fromStdString(object->GetName().str());
  // An unnamed object is shown by its class and id, in the form "(class #12)".
  return name.isEmpty() ? QString("(%1 #%2)").arg(object->GetClassName()).arg(object->GetId()) : name;
}
}  // namespace

GStudioPropertyPanel::GStudioPropertyPanel(GHostSession& session, QWidget* parent)
    : QTableWidget(0, 2, parent), m_session(session) {
  setHorizontalHeaderLabels({"Field", "Value"});
  horizontalHeader()->setStretchLastSection(true);
  verticalHeader()->hide();
  connect(this, &QTableWidget::cellChanged, this, [this](int row, int column) {
    // cellChanged also fires while Refresh fills the table, hence the flag. Rows without a value
    // hold null and send nothing.
    if (m_refreshing || column != 1 || row < 0 || row >= static_cast<int>(m_rowValues.size())) return;
    if (GData* value = m_rowValues[row]) emit ValueEdited(value, item(row, column)->text());
  });
}

GObject* GStudioPropertyPanel::Selected() const {
  GDocument& document = m_session.Document();
  GPattern* piece = document.GetCurrPattern();
  // A piece is itself a layer, so its own selection is asked first; without a current piece the
  // top layer's is. The result is null when there is neither a selection nor a piece.
  GLayer* layer = piece ? static_cast<GLayer*>(piece) : document.GetTopLayer();
  if (GObject* selected = layer->GetSelectObject()) return selected;
  return piece;
}

void GStudioPropertyPanel::AddRow(const QString& field, const QString& text, GData* value) {
  const int row = rowCount();
  insertRow(row);
  auto* fieldItem = new QTableWidgetItem(field);
  fieldItem->setFlags(fieldItem->flags() & ~Qt::ItemIsEditable);
  setItem(row, 0, fieldItem);
  auto* textItem = new QTableWidgetItem(text);
  if (!value) textItem->setFlags(textItem->flags() & ~Qt::ItemIsEditable);
  setItem(row, 1, textItem);
  m_rowValues.push_back(value);
}

void GStudioPropertyPanel::Refresh() {
  m_refreshing = true;
  setRowCount(0);
  m_rowValues.clear();
  m_shown = Selected();
  if (m_shown) {
    AddRow("Name", NameOf(m_shown));
    AddRow("Class", m_shown->GetClassName());
    const GSource* record = m_shown->GetSource();
    AddRow("Record", record ? record->GetClassName() : "none (defined by itself)");
    // An object without a record skips the loops. Parents are numbered from 1, and a null parent
    // reads "(none)".
    for (int i = 0; record && i < record->GetSrcCount(); ++i) AddRow(QString("Parent %1").arg(i + 1), NameOf(record->GetAtSrc(i)));
    std::vector<GData*> values;
    for (int i = 0; record && i < record->GetDataCount(); ++i) values.push_back(record->GetAtData(i));
    if (m_shown->Is<GPattern>()) {
      for (GObject* o : static_cast<GPattern*>(m_shown)->GetObjects()) {
        if (o->Is<GData>()) values.push_back(static_cast<GData*>(o));
      }
    }
    for (GData* value : values) {
      if (value) AddRow(QString::fromStdString(value->GetName().str()), GStudioDialogs::ValueText(*value), value);
    }
  }
  m_refreshing = false;
}
