#include "wallet/WalletHisView.h"
#include "foundation/Shorthands.h"

#include "wallet/WalletHisCell.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTDecimalText.h"
#include "model/WalletHisMo.h"
#include "model/WalletMo.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/EmptyCell.h"
#include "ui/LTPushButton.h"
#include "ui/LTTableView.h"
#include "ui/LTThemeScrollBar.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"
#include "ui/WQMoreFooterCell.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {
constexpr double kSpc = 36;
constexpr int kPageSize = 20;
constexpr int kTypeTag = 40;
const char* const kTypeTitles[5] = {"LSK_2_47", "LSK_11_1", "LSK_14_27", "LSK_14_28", "LSK_14_29"};
const char* const kTypeEvents[5] = {"22_2_2", "22_2_3", "22_2_4", "22_2_5", "22_2_6"};

QString orZero(const QString& s) { return s.trimmed().isEmpty() ? QStringLiteral("0") : s; }
QString upTwo(const Decimal& d) { return LTDecimalText::twoPlaces(d, Decimal::RoundingMode::Up); }
} // namespace

QString WalletHisView::totalText(const WalletAmountInfoMo& m)
{
    const Decimal sum = LTDecimalText::value(orZero(m.active)) + LTDecimalText::value(orZero(m.used))
                        + LTDecimalText::value(orZero(m.expire));
    return QStringLiteral("$") + upTwo(sum);
}

QString WalletHisView::availableText(const WalletAmountInfoMo& m)
{
    return QStringLiteral("$") + upTwo(LTDecimalText::value(orZero(m.active)));
}

WalletHisView::WalletHisView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const double vw = frame.width() - 2 * kSpc;
    m_topView = new QWidget(this);
    m_topView->setGeometry(int(kSpc), 24, int(vw), 123);
    totalLab = new WQLabel(QRectF(0, 8, vw, 56), m_topView);
    totalLab->setTextAlignment(2);
    const double third = vw / 3;
    availableLab = new WQLabel(QRectF(0, 69, third, 42), m_topView);
    usedLab = new WQLabel(QRectF(third, 69, third, 42), m_topView);
    expireLab = new WQLabel(QRectF(2 * third, 69, third, 42), m_topView);
    for (WQLabel* l : {availableLab, usedLab, expireLab}) l->setTextAlignment(2);
    for (int i = 1; i <= 2; ++i) {
        auto* line = new QWidget(m_topView);
        line->setGeometry(int(third * i), 75, 1, 30);
        m_topLines.append(line);
    }
    segView = new WQSegmentView(QRectF(kSpc, 24 + 123 + 18, vw, 36), this);
    segView->fontSize = 16;
    segView->moveLineFit = true;
    segView->delegate = this;
    typeScroll = new QScrollArea(this);
    LTThemeScrollBar::install(typeScroll);
    typeScroll->setFrameShape(QFrame::NoFrame);
    typeScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    typeScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    typeScroll->setGeometry(int(kSpc), int(segView->geometry().bottom() + 1), int(vw), 54);
    typeScroll->setWidget(new QWidget);
    for (int i = 0; i < 5; ++i) {
        auto* btn = NSButton_LTInit::lt_btnWithTarget(this, [this, i](QWidget*) { changeHisType(i); });
        btn->setParent(typeScroll->widget());
        NSView_SaveImg::setTag(btn, kTypeTag + i);
        typeBtns.append(btn);
    }
    table = new LTTableView(this);
    table->setHeaderView(nullptr);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->numberOfRows = [this] {
        const qsizetype n = segIdx == 0 ? reviceList.size() : usedList.size();
        return n == 0 ? 1 : int(n + 1);
    };
    table->heightOfRow = [this](int row) {
        const qsizetype n = segIdx == 0 ? reviceList.size() : usedList.size();
        if (n == 0) return double(table->viewport()->height());
        return row < n ? WalletHisCell::cellH() : WQMoreFooterCell::cellH();
    };
    table->viewForRow = [this](LTTableView* t, int row) -> LTBaseTableRow* {
        const qsizetype n = segIdx == 0 ? reviceList.size() : usedList.size();
        const double w = t->viewport()->width();
        if (n == 0) {
            auto* empty = qobject_cast<EmptyCell*>(t->makeViewWithIdentifier(QStringLiteral("EmptyCell")));
            if (!empty) {
                empty = new EmptyCell(QRectF(0, 0, w, t->viewport()->height()));
                empty->identifier = QStringLiteral("EmptyCell");
            }
            empty->setMsg(lsk("LSK_14_11"));
            return empty;
        }
        if (row >= n) {
            auto* footer = qobject_cast<WQMoreFooterCell*>(t->makeViewWithIdentifier(QStringLiteral("WQMoreFooterCell")));
            if (!footer) {
                footer = new WQMoreFooterCell(QRectF(0, 0, w, WQMoreFooterCell::cellH()));
                footer->identifier = QStringLiteral("WQMoreFooterCell");
            }
            footer->moreAction = [this] { moreAction(); };
            footer->setHasMore(segIdx == 0 ? reviceHasMore : usedHasMore);
            return footer;
        }
        auto* cell = qobject_cast<WalletHisCell*>(t->makeViewWithIdentifier(QStringLiteral("WalletHisCell")));
        if (!cell) cell = new WalletHisCell;
        if (segIdx == 0) cell->bindData(reviceList.at(row));
        else cell->bindData(usedList.at(row));
        return cell;
    };
    placeTable();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ReloadCoupons, [this](const Notification&) { reqCouponChange(); });
    segView->setTitles(QStringList{lsk("LSK_14_25"), lsk("LSK_14_26")});
    reloadSubBtns();
    changeThemeColor();
    loadData();
}

WalletHisView::~WalletHisView() = default;

void WalletHisView::placeTable()
{
    const QRect bar = segView->geometry();
    const int top = bar.bottom() + 1 + (segIdx == 0 ? 54 : 12);
    table->setGeometry(int(kSpc), top, int(width() - 2 * kSpc), std::max(0, height() - top - 24));
    typeScroll->setVisible(segIdx == 0);
}

// ---------------------------------------------------------------- loading

void WalletHisView::loadData()
{
    // Each load starts the selected list again from its first page, so no page is appended twice.
    revicePage = 1;
    usedPage = 1;
    reqWalletAmountInfo();
    if (segIdx == 0) reqReviceHis();
    else reqUsedHis();
}

void WalletHisView::reqCouponChange() { loadData(); }

void WalletHisView::reqWalletAmountInfo()
{
    QPointer<WalletHisView> self(this);
    RequestCenter::reqWalletAmountInfo([self](const LTResponse& r) {
        if (!self || !r.success()) return;
        self->mo = WalletAmountInfoMo::objWithDict(r.resDict());
        self->reloadTopView();
    });
}

void WalletHisView::reqReviceHis()
{
    if (isReviceReq) {
        m_reviceAgain = true;
        return;
    }
    isReviceReq = true;
    m_reviceAgain = false;
    NSView_SaveImg::showLoadingView(table);
    const qint64 code = kindCode(type);
    const qint64 page = revicePage;
    m_reviceReqCode = code;
    QPointer<WalletHisView> self(this);
    RequestCenter::reqWalletReceiveHisListPage(page, code, [self, code, page](const LTResponse& r) {
        if (!self) return;
        self->isReviceReq = false;
        NSView_SaveImg::hideLoadingView(self->table);
        const bool stillShown = code == kindCode(self->type) && page == self->revicePage && !self->m_reviceAgain;
        if (r.success()) {
            const auto records = WalletReviceHisMo::objsWithList(r.resArr());
            if (!records.isEmpty()) {
                const QString key = QString::number(code);
                ReviceList list = page == 1 ? ReviceList() : self->reviceData.value(key);
                list.append(records);
                self->reviceData.insert(key, list);
                // A reply for a kind no longer selected is kept for that kind, not shown.
                if (stillShown) {
                    self->reviceList = list;
                    self->reviceHasMore = records.size() >= kPageSize;
                }
            } else if (stillShown) {
                self->revicePage = std::max<qint64>(1, self->revicePage - 1);
            }
        } else if (stillShown) {
            // A failed page is asked for again by the next press.
            self->revicePage = std::max<qint64>(1, self->revicePage - 1);
        }
        if (!stillShown) return self->reqReviceHis();
        self->reloadTable();
    });
}

void WalletHisView::reqUsedHis()
{
    if (isUsedReq) {
        m_usedAgain = true;
        return;
    }
    isUsedReq = true;
    m_usedAgain = false;
    NSView_SaveImg::showLoadingView(table);
    const qint64 page = usedPage;
    QPointer<WalletHisView> self(this);
    RequestCenter::reqWalletUsedHisListPage(page, [self, page](const LTResponse& r) {
        if (!self) return;
        self->isUsedReq = false;
        NSView_SaveImg::hideLoadingView(self->table);
        if (self->m_usedAgain || page != self->usedPage) return self->reqUsedHis();
        if (r.success()) {
            const auto records = WalletUsedHisMo::objsWithList(r.resArr());
            if (page == 1) self->usedList.clear();
            self->usedList.append(records);
            self->usedHasMore = records.size() >= kPageSize;
            if (records.isEmpty()) self->usedPage = std::max<qint64>(1, self->usedPage - 1);
        } else {
            self->usedPage = std::max<qint64>(1, self->usedPage - 1);
        }
        self->reloadTable();
    });
}

void WalletHisView::moreAction()
{
    if (segIdx == 1) {
        if (isUsedReq) return;
        ++usedPage;
        reqUsedHis();
    } else {
        if (isReviceReq) return;
        ++revicePage;
        reqReviceHis();
    }
}

WalletHisView::ReviceList WalletHisView::reviceListWithType(qint64 code) const
{
    return reviceData.value(QString::number(code));
}

// ---------------------------------------------------------------- segments and kinds

void WalletHisView::selectIdx(qint64 idx)
{
    if (idx == segIdx) return;
    TrackManager::track(idx == 1 ? QStringLiteral("22_2_1") : QStringLiteral("22_2_7"));
    segIdx = idx;
    placeTable();
    reloadTable();
    loadData();
}

void WalletHisView::changeHisType(qint64 index)
{
    if (index < 0 || index > 4) return;
    TrackManager::track(QString::fromLatin1(kTypeEvents[index]));
    clickType(index);
}

void WalletHisView::clickType(qint64 index)
{
    if (index == type || index < 0 || index > 4) return;
    type = index;
    revicePage = 1;
    reviceHasMore = false;
    reviceList = reviceListWithType(kindCode(index));
    reloadSubBtns();
    reloadTable();
    reqReviceHis();
}

void WalletHisView::reloadTable()
{
    const qsizetype n = segIdx == 0 ? reviceList.size() : usedList.size();
    table->setVerticalScrollBarPolicy(n >= 5 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    table->reloadData();
}

// ---------------------------------------------------------------- texts and colours

void WalletHisView::reloadTopView()
{
    WalletAmountInfoMo empty;
    const WalletAmountInfoMo& m = mo ? *mo : empty;
    // Two centred lines 6 apart: the amount in its own font, the caption in the label's size 16.
    auto two = [](WQLabel* lab, const QString& amount, const QString& caption, const QFont& font) {
        LTAttributedString text(amount + u'\n' + caption);
        LTTextAttributes all;
        all.font = NSFont_LT::lt_autoFont(16);
        all.foregroundColor = theme().Light_Title();
        LTParagraphStyle paragraph;
        paragraph.lineSpacing = 6;
        paragraph.alignment = kTextAlignCenter;
        all.paragraphStyle = paragraph;
        text.addAttributes({0, text.length()}, all);
        LTTextAttributes head;
        head.font = font;
        head.foregroundColor = theme().Dark_Title();
        text.addAttributes({0, amount.size()}, head);
        lab->setAttributedStringValue(text);
    };
    two(totalLab, totalText(m), lsk("LSK_14_21"), NSFont_LT::lt_autoMediumFontSize(26));
    two(availableLab, availableText(m), u' ' + lsk("LSK_14_22"), NSFont_LT::lt_autoMediumFontSize(18));
    two(usedLab, QStringLiteral("$") + orZero(m.used), lsk("LSK_14_23"), NSFont_LT::lt_autoMediumFontSize(18));
    two(expireLab, QStringLiteral("$") + orZero(m.expire), lsk("LSK_14_24"), NSFont_LT::lt_autoMediumFontSize(18));
}

void WalletHisView::reloadSubBtns()
{
    double x = 0;
    const QFont font = NSFont_LT::lt_autoMediumFontSize(16);
    const QFontMetricsF fm(font);
    for (int i = 0; i < typeBtns.size(); ++i) {
        LTPushButton* btn = typeBtns.at(i);
        const QString title = lsk(kTypeTitles[i]);
        btn->setTitle(title);
        btn->setFont(font);
        const double w = std::max(66.0, std::min(225.0, fm.horizontalAdvance(title)) + 18);
        btn->setGeometry(int(x), 12, int(w), 30);
        const bool sel = i == type;
        NSView_SaveImg::lt_layerRadius(btn, 3, sel ? theme().Blue_Title() : theme().Line_BG(), 1,
                                       sel ? theme().Blue_Title() : theme().White_MainBG());
        NSButton_LTInit::lt_setTitleColor(btn, sel ? theme().White_Title() : theme().Dark_Title());
        x += w + 12;
    }
    typeScroll->widget()->resize(int(x), 54);
}

void WalletHisView::changeLanguage()
{
    segView->setTitles(QStringList{lsk("LSK_14_25"), lsk("LSK_14_26")});
    segView->moveToIdx(segIdx);
    reloadSubBtns();
    reloadTopView();
    reqCouponChange();
}

void WalletHisView::changeThemeColor()
{
    NSView_SaveImg::setLt_bgColor(this, theme().White_MainBG());
    NSView_SaveImg::lt_layerRadius(m_topView, 2, theme().Light1_BG());
    for (QWidget* line : std::as_const(m_topLines)) NSView_SaveImg::setLt_bgColor(line, theme().isDay() ? theme().Line_BG() : theme().Light_Title());
    for (WQLabel* l : {totalLab, availableLab, usedLab, expireLab}) l->setTextColor(theme().Dark_Title());
    reloadTopView();
    segView->setTxtColor(theme().Light_Title());
    segView->setSelectTextColor(theme().Dark_Title());
    segView->setMoveLineColor(theme().Blue_Title());
    NSView_SaveImg::setLt_bgColor(segView, theme().White_MainBG());
    NSView_SaveImg::setLt_bgColor(typeScroll->widget(), theme().White_MainBG());
    // The row of kind buttons is narrower than its scroller: the rest shows the scroller's own page.
    NSView_SaveImg::setLt_bgColor(typeScroll->viewport(), theme().White_MainBG());
    NSView_SaveImg::lt_layerRadius(table, 3, theme().Line_BG(), 1, theme().White_MainBG());
    reloadTopView();
    reloadSubBtns();
    reloadTable();
}
