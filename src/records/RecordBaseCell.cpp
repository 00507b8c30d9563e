#include "records/RecordBaseCell.h"

RecordBaseCell::RecordBaseCell(QWidget* parent) : LTBaseTableRow(parent) { identifier = QStringLiteral("RecordBaseCell"); }

void RecordBaseCell::drawRect(QPainter& painter, const QRectF& rect) { LTBaseTableRow::drawRect(painter, rect); }
