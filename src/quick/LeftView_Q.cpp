#include "quick/LeftView_Q.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSScrollView_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/ProductMO.h"
#include "net/LTResponse.h"
#include "net/OnlykeyManager.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/ProductCellMenu_Q.h"
#include "quick/ProductCell_Q.h"
#include "quick/QPublicData.h"
#include "ui/EmptyCell.h"
#include "ui/LTBaseTableHeaderView.h"
#include "ui/LTTableView.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>

LeftView_Q::LeftView_Q(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    m_tableView = new LTTableView(this);
    m_tableView->setObjectName(QStringLiteral("LeftView_SC_Q"));
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->rowHeight = cellH;
    NSScrollView_LT::lt_customScrollerV(m_tableView);
    m_tableHeader = new LTBaseTableHeaderView;
    m_tableHeader->headerHeight = kHeaderH;
    m_tipCell = new ProductCell_Q(QRectF(0, 0, SVW, kHeaderH), m_tableHeader);
    m_tipCell->configHeaderData();
    m_tableView->setHeaderView(m_tableHeader);
    m_tableView->numberOfRows = [this] { return std::max<int>(1, int(m_datas.size())); };
    m_tableView->heightOfRow = [this](int) { return m_datas.isEmpty() ? kEmptyH : cellH; };
    m_tableView->viewForRow = [this](LTTableView*, int row) { return rowView(row); };
    // Scrolling closes the row menu.
    connect(m_tableView->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int) {
        if (m_menu) m_menu->show(false);
    });

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { changeLanguage(); });
    nc.addObserver(this, NFCK_ChangeProductMO_Q, [this](const Notification&) { lt_reloadView(); });
    nc.addObserver(this, NFCK_ChangeProductGreater_Q, [this](const Notification&) { key_changeMO(0); });
    nc.addObserver(this, NFCK_ChangeProductLess_Q, [this](const Notification&) { key_changeMO(1); });
    nc.addObserver(this, NFCK_ShowMenu_PCell_Q, [this](const Notification& n) { nfc_ShowMenu_PCell_Q(n.object.toPointF(), n.userInfo); });
    if (qApp) qApp->installEventFilter(this);
    configSubsFrame();
    changeLanguage();
    changeThemeColor();
}

LeftView_Q::~LeftView_Q()
{
    if (qApp) qApp->removeEventFilter(this);
}

LTBaseTableRow* LeftView_Q::rowView(int row)
{
    if (m_datas.isEmpty()) {
        auto* empty = qobject_cast<EmptyCell*>(m_tableView->makeViewWithIdentifier(QStringLiteral("EmptyCell")));
        if (!empty) {
            empty = new EmptyCell(QRectF(0, 0, m_tableView->viewport()->width(), kEmptyH));
            empty->identifier = QStringLiteral("EmptyCell");
        }
        empty->setTextColor(theme().Light_Title());
        empty->setMsg(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_27")));
        return empty;
    }
    auto* cell = qobject_cast<ProductCell_Q*>(m_tableView->makeViewWithIdentifier(QStringLiteral("ProductCell")));
    if (!cell) {
        cell = new ProductCell_Q(QRectF(0, 0, SVW, cellH));
        cell->identifier = QStringLiteral("ProductCell");
    }
    cell->setShowing(m_showing);
    cell->bindData(m_datas.value(row));
    return cell;
}

void LeftView_Q::setShowing(bool showing)
{
    m_showing = showing;
    if (showing) {
        qDebug("qucik product showing");
        reqList();
    } else {
        qDebug("qucik product hide");
    }
    lt_reloadView();
}

void LeftView_Q::lt_reloadView() { m_tableView->reloadData(); }

void LeftView_Q::reqList()
{
    if (!LTUser::hasLogin()) return;
    NSView_SaveImg::showLoadingView(this);
    const auto ticket = m_listGuard.next(this);
    RequestCenter::reqOptionProducts(ticket.wrap([this](const LTResponse& r) {
        NSView_SaveImg::hideLoadingView(this);
        if (r.success()) configList(r.resArr());
    }));
}

void LeftView_Q::configList(const QVariantList& list)
{
    QPublicData& hub = QPublicData::sharedData();
    m_datas = ProductMO::objsWithList_xsSort(list);
    hub.products = m_datas;
    auto& nc = NotificationCenter::defaultCenter();
    if (!hub.selProductMO_Q) {
        hub.selProductMO_Q = m_datas.isEmpty() ? nullptr : m_datas.first();
        nc.post(NFCK_ChangeProductMO_Q, QVariant::fromValue(hub.selProductMO_Q));
    } else {
        const QString contract = hub.selProductMO_Q->contract;
        const auto it = std::find_if(m_datas.cbegin(), m_datas.cend(), [&](const auto& p) { return p->contract == contract; });
        if (it != m_datas.cend()) {
            hub.selProductMO_Q = *it;
            nc.post(NFCK_ChangeProductMO_Q, QVariant::fromValue(*it));
        }
    }
    nc.post(NFCK_UpdateFullName_Q);
    QString keys;
    for (const auto& p : m_datas) keys += p->onlykey() + u',';
    hub.visibleOnlykeys = keys;
    qDebug().noquote() << "--- onlykey QuickList ---" << keys;
    OnlykeyManager::sendRTC_UpdateOnlykeys();
    lt_reloadView();
}

void LeftView_Q::key_changeMO(int direction)
{
    QPublicData& hub = QPublicData::sharedData();
    if (!hub.selProductMO_Q || m_datas.isEmpty()) return;
    // Matched by contract: two products may share a display name.
    const QString contract = hub.selProductMO_Q->contract;
    const auto it = std::find_if(m_datas.cbegin(), m_datas.cend(), [&](const auto& p) { return p->contract == contract; });
    if (it == m_datas.cend()) return;
    const qsizetype pos = std::clamp<qsizetype>((it - m_datas.cbegin()) + (direction == 0 ? 1 : -1), 0, m_datas.size() - 1);
    hub.selProductMO_Q = m_datas.at(pos);
    NotificationCenter::defaultCenter().post(NFCK_ChangeProductMO_Q, QVariant::fromValue(hub.selProductMO_Q));
    qDebug().noquote() << hub.selProductMO_Q->name;
}

void LeftView_Q::keyUp(int key)
{
    if (LTPublicData::sharedData().mouseLastClick != kFocusCode) return;
    // The arrows of a text field move its cursor, not the selection (the search box above the list).
    const QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QTextEdit*>(focus) || qobject_cast<const QPlainTextEdit*>(focus))
        return;
    if (key == Qt::Key_Up) {
        qDebug("Products up key");
        key_changeMO(1);
    } else if (key == Qt::Key_Down) {
        qDebug("Products down key");
        key_changeMO(0);
    }
}

bool LeftView_Q::eventFilter(QObject* watched, QEvent* event)
{
    // Key releases pass by and always continue; only the window's delivery counts.
    if (event->type() == QEvent::KeyRelease && qobject_cast<QWindow*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) keyUp(key->key());
    }
    return false;
}

void LeftView_Q::mousePressEvent(QMouseEvent*)
{
    LTPublicData::sharedData().mouseLastClick = kFocusCode;
    qDebug("MouseLastClick_Products_Q");
}

ProductCellMenu_Q* LeftView_Q::productCellMenu()
{
    if (!m_menu) {
        m_menu = new ProductCellMenu_Q(this);
        NSView_SaveImg::lt_defaultShadow(m_menu);
    }
    return m_menu;
}

void LeftView_Q::nfc_ShowMenu_PCell_Q(const QPointF& globalPos, const QVariantMap& product)
{
    const QPointF point = mapFromGlobal(globalPos);
    const double x = std::clamp(point.x(), 23.0, 113.0);
    auto* menu = productCellMenu();
    menu->setGeometry(rect());
    menu->configContentRect(QRectF(x, point.y(), ProductCellMenu_Q::cvw, ProductCellMenu_Q::cvh));
    menu->configMO(ProductMO::objWithDict(product));
    menu->show(true);
}

void LeftView_Q::configSubsFrame()
{
    m_tipCell->setGeometry(QRect(0, 0, int(SVW), int(kHeaderH)));
    NSView_SaveImg::setFrame(m_tableView, QRectF(0, 0, SVW, height()));
    if (m_menu) m_menu->setGeometry(rect());
    lt_reloadView();
}

void LeftView_Q::changeLanguage()
{
    m_tipCell->configHeaderData();
    reqList();
}

void LeftView_Q::changeThemeColor()
{
    m_tipCell->configHeaderData();
    QPalette pal = m_tableView->viewport()->palette();
    pal.setColor(QPalette::Base, theme().White_MainBG());
    pal.setColor(QPalette::Window, theme().White_MainBG());
    m_tableView->viewport()->setPalette(pal);
    if (m_menu) m_menu->changeThemeColor();
    lt_reloadView();
    update();
}

void LeftView_Q::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), theme().White_MainBG());
}
