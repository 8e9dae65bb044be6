/*
 * Shows the top layer's pieces as checkable rows and turns the user's clicks into signals, without
 * changing the document itself. A row number is also the index of its piece in the top layer, so
 * the list has to be refreshed after pieces are added, removed or reordered.
 */
#include "studio/GStudioPieceList.h"

#include "app/GHostSession.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"

GStudioPieceList::GStudioPieceList(GHostSession& session, QWidget* parent) : QListWidget(parent), m_session(session) {
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    if (m_refreshing) return;
    if (GPattern* piece = PieceAt(row); piece && piece != m_session.Document().GetCurrPattern()) emit PieceChosen(piece);
  });
  connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (m_refreshing) return;
    GPattern* piece = PieceAt(row(item));
    const bool visible = item->checkState() == Qt::Checked;
    // itemChanged also reports changes other than the check mark, so the signal goes out only when
    // the mark differs from the piece's visibility.
    if (piece && (piece->GetVisible() != FALSE) != visible) emit VisibilityChosen(piece, visible);
  });
}

GPattern* GStudioPieceList::PieceAt(int row) const {
  const std::vector<GPattern*>& pieces = m_session.Document().GetTopLayer()->GetPatterns();
  return row >= 0 && row < static_cast<int>(pieces.size()) ? pieces[row] : nullptr;
}

void GStudioPieceList::Refresh() {
  // Clearing, checking and selecting rows emit the same signals as a user's click; the flag keeps
  // both handlers quiet meanwhile.
  m_refreshing = true;
  clear();
  GPattern* current = m_session.Document().GetCurrPattern();
  for (GPattern* piece : m_session.Document().GetTopLayer()->GetPatterns()) {
    auto* item = new QListWidgetItem(QString::fromStdString(piece->GetName().str()), this);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(piece->GetVisible() ? Qt::Checked : Qt::Unchecked);
    if (piece == current) setCurrentItem(item);
  }
  m_refreshing = false;
}
