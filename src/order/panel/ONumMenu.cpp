/*
 * Holds the rows and the selected index of the lot-count drop-down and supplies them to its base
 * class. A pick goes from selAction to setIdx, which posts the selection, and then to show(false),
 * which posts the closing.
 */
#include "order/panel/ONumMenu.h"

#include "foundation/DayNightThemeManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

ONumMenu::ONumMenu(QWidget* parent) : OrderDropMenu(QStringLiteral("ONumMenu"), parent) {}

void ONumMenu::configDatas(const QVariantList& datas)
{
    if (datas.isEmpty()) return;
    m_datas = datas;
    // Without a usable rectangle the rows are only stored. rectConfigured calls this again later,
    // and the final setIdx then announces the current selection although no row was clicked.
    if (m_rect.width() <= 1) return;
    buildRows();
    setIdx(m_idx);
}

void ONumMenu::buildRows()
{
    m_rows = int(m_datas.size());
    m_hover = -1;
    m_offset = 0;
    update();
}

QString ONumMenu::rowTitle(int row) const
{
    const QVariantMap d = m_datas.value(row).toMap();
    return QStringLiteral("%1 %2").arg(d.value(QStringLiteral("DKStr_Left")).toString(), d.value(QStringLiteral("DKStr_Right")).toString());
}

void ONumMenu::setIdx(qint64 idx)
{
    m_idx = idx;
    update();
    const bool inData = idx >= 0 && idx < m_datas.size();
    const QVariantMap object = inData ? QVariantMap{{QStringLiteral("dict"), m_datas.at(idx)}, {QStringLiteral("idx"), idx}} : QVariantMap{};
    NotificationCenter::defaultCenter().post(NFCK_ChangeOrder_SelNum, object);
}

void ONumMenu::show(bool shown)
{
    setVisible(shown);
    if (shown) raise();
    else NotificationCenter::defaultCenter().post(NFCK_HideVCBg_ONum);
}

void ONumMenu::selAction(int row)
{
    setIdx(row);
    show(false);
}

QColor ONumMenu::restingColor() const { return DayNightThemeManager::sharedData().Line_BG(); }
