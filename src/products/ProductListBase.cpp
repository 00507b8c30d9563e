#include "products/ProductListBase.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSScrollView_LT.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "products/ProductCell.h"
#include "ui/EmptyCell.h"
#include "ui/LTBaseTableHeaderView.h"
#include "ui/LTTableView.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QWindow>

ProductListBase::ProductListBase(uint focusCode, qint64 tab, bool guarded, const QString& clipTag, QWidget* parent)
    : LTBaseView(parent), m_focusCode(focusCode), m_tab(tab), m_guarded(guarded), m_clipTag(clipTag)
{
    setAutoFillBackground(true);
    m_tableView = new LTTableView(this);
    m_tableView->setObjectName(clipTag);
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->rowHeight = cellH;
    NSScrollView_LT::lt_customScrollerV(m_tableView);
    m_tableHeader = new LTBaseTableHeaderView;
    m_tableHeader->headerHeight = ProductCell::kHeaderH;
    m_tipCell = new ProductCell(QRectF(0, 0, SVW, ProductCell::kHeaderH), m_tableHeader);
    m_tipCell->configHeaderData();
    m_tableView->setHeaderView(m_tableHeader);
    connect(m_tableView->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int y) { scrollBoundsDidChange(y, m_tableView->viewport()->height()); });

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ChangeProductGreater, [this](const Notification&) { changeProductGreater(); });
    nc.addObserver(this, NFCK_ChangeProductLess, [this](const Notification&) { changeProductLess(); });
    lt_addLocalMonitorForEvents();
}

ProductListBase::~ProductListBase()
{
    if (m_monitoring && qApp) qApp->removeEventFilter(this);
}

void ProductListBase::setShowing(bool showing)
{
    m_showing = showing;
    lt_reloadView();
}

void ProductListBase::lt_reloadView() { m_tableView->reloadData(); }

LTBaseTableRow* ProductListBase::productRow(const std::shared_ptr<QuotationMO>& product, const QString& rowIdentifier,
                                            bool fromFavourite, bool notFavoriteCell)
{
    auto* row = qobject_cast<ProductCell*>(m_tableView->makeViewWithIdentifier(rowIdentifier));
    if (!row) {
        row = new ProductCell(QRectF(0, 0, SVW, cellH));
        row->identifier = rowIdentifier;
    }
    row->fromFavourite = fromFavourite;
    row->setShowing(m_showing);
    row->setAlwaysShowAdd(false);
    row->notFavoriteCell = notFavoriteCell;
    row->bindData(product);
    return row;
}

LTBaseTableRow* ProductListBase::emptyRow(const QString& message, const QString& icon)
{
    auto* row = qobject_cast<EmptyCell*>(m_tableView->makeViewWithIdentifier(QStringLiteral("EmptyCell")));
    if (!row) {
        row = new EmptyCell(QRectF(0, 0, m_tableView->viewport()->width(), kEmptyH));
        row->identifier = QStringLiteral("EmptyCell");
    }
    row->setTextColor(DayNightThemeManager::sharedData().Light_Title());
    row->setMsg(message);
    row->setIcon(icon);
    return row;
}

void ProductListBase::configScroller(double contentHeight)
{
    const bool needed = contentHeight > m_tableView->viewport()->height();
    m_tableView->setVerticalScrollBarPolicy(needed ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ProductListBase::scrollBoundsDidChange(double, double) { NotificationCenter::defaultCenter().post(NFCK_HideMenu_PCell); }

void ProductListBase::mousePressEvent(QMouseEvent*)
{
    LTPublicData::sharedData().mouseLastClick = m_focusCode;
    qDebug("mouseLastClick = %u", m_focusCode);
    if (m_guarded) NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
}

void ProductListBase::lt_addLocalMonitorForEvents()
{
    if (m_monitoring || !qApp) return;
    qApp->installEventFilter(this);
    m_monitoring = true;
}

bool ProductListBase::eventFilter(QObject* watched, QEvent* event)
{
    // Every key release of the application passes by and always continues. A release reaches the
    // window first and then each widget up the focus chain, so only the window's delivery counts.
    if (event->type() == QEvent::KeyRelease && qobject_cast<QWindow*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) keyUp(key->key());
    }
    return false;
}

void ProductListBase::keyUp(int key)
{
    auto& hub = LTPublicData::sharedData();
    if (hub.mouseLastClick != m_focusCode) return;
    if (m_guarded && hub.selMultipleChart) return;
    if (key == Qt::Key_Up) key_changeMO(true);
    else if (key == Qt::Key_Down) key_changeMO(false);
}

void ProductListBase::changeProductGreater()
{
    if (LTPublicData::sharedData().showProductIdx == m_tab) key_changeMO(false);
}

void ProductListBase::changeProductLess()
{
    if (LTPublicData::sharedData().showProductIdx == m_tab) key_changeMO(true);
}

void ProductListBase::key_changeMO(bool up)
{
    if (m_guarded) {
        const QWidget* focus = QApplication::focusWidget();
        if (qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QTextEdit*>(focus) || qobject_cast<const QPlainTextEdit*>(focus))
            return;
    }
    TrackManager::track(QStringLiteral("5_12_3"));
    auto& hub = LTPublicData::sharedData();
    const auto list = keyProducts();
    if (!hub.selProductMO || list.isEmpty()) return;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p && p->code == hub.selProductMO->code; });
    if (it == list.end()) return;
    const qsizetype at = std::clamp<qsizetype>((it - list.begin()) + (up ? -1 : 1), 0, list.size() - 1);
    hub.selProductMO = list.at(at);
    NotificationCenter::defaultCenter().post(NFCK_ChangeProductMO, QVariant::fromValue(hub.selProductMO));
}

void ProductListBase::changeThemeColor()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DayNightThemeManager::sharedData().White_MainBG());
    setPalette(pal);
    m_tableView->viewport()->setPalette(pal);
    m_tipCell->configHeaderData();
    lt_reloadView();
}

void ProductListBase::changeLanguage() { m_tipCell->changeLanguage(); }
