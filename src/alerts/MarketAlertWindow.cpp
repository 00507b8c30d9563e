/*
 * Shows one product's price alerts and turns one table row at a time into an editor for adding or
 * changing. setMo resets everything for a product and requests its list; the reply goes through
 * applyList, which also resumes an add that was waiting or an edit in progress. m_state,
 * m_changeMO and m_changeIdx together say which row is the editor, and the table callbacks read
 * them on reload, so they must be set before reloadTable runs. Submitting goes through addBlock,
 * which on success leaves the edit state and posts a notification that makes the window fetch the
 * list again.
 */
#include "alerts/MarketAlertWindow.h"
#include "foundation/Shorthands.h"

#include "newbie/TaskMaskView.h"
#include "foundation/NSView_SaveImg.h"

#include "alerts/AlertButton.h"
#include "alerts/MAlertChangeCell.h"
#include "alerts/MarketAlertCell.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/MAlertSetMO.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "model/RemindMO.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "products/SearchResultView.h"
#include "shell/WindowCenter.h"
#include "ui/EmptyCell.h"
#include "ui/LTBaseView.h"
#include "ui/LTTableView.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQSearchBar.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

namespace {

// Sets both palette roles because plain widgets fill themselves from Window while item-view
// viewports use Base. Without autoFillBackground a plain child widget would ignore the colour and
// show its parent through.
void setBg(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// The alert box: a one-point Line_BG border with radius 3 around the head and the table.
class BoxView final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(theme().Line_BG(), 1));
        // The half-point inset puts the one-point stroke on whole pixels: centred at 0.5 it covers
        // 0 to 1. On the bare rect it would straddle the edge and lose its outer half to clipping.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
};

// Failures with such a code end without a tip; the list, submit and delete replies all ask this
// before showing the server's message.
bool silent(const LTResponse& r) { return LTResponse::isSilentCode(r.code()); }
} // namespace

MarketAlertWindow::MarketAlertWindow(const QRectF& frame) : BaseWindow(frame)
{
    releasedWhenClosed = true;
    // The views must exist before the changeLanguage and changeThemeColor calls below, which write
    // to them. No product is set at this point, so the list request inside changeLanguage returns
    // at once.
    createViews();
    auto& nc = NotificationCenter::defaultCenter();
    for (const QString& name : {NFCK_ReloadRemindList, NFCK_DeleteRemindSuccessToWindow, NFCK_DeleteAllRemindSuccessToWindow})
        nc.addObserver(this, name, [this](const Notification&) { reqRemindRecords(); });
    // The notification's object carries the task text itself, which showTask puts in the pop-over.
    nc.addObserver(this, NFCK_Task_SetRemind, [this](const Notification& n) { showTask(n.object.toString()); });
    nc.addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    changeLanguage();
    changeThemeColor();
}

MarketAlertWindow::~MarketAlertWindow() = default;

MAlertChangeCell* MarketAlertWindow::changeCell() const { return m_changeCell.data(); }

MarketAlertWindow* MarketAlertWindow::shown()
{
    return qobject_cast<MarketAlertWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("MarketAlertWindow")));
}

// Reuses the listed window if there is one, so a second call switches the product in place and
// drops an edit in progress. Focus is cleared last, so that no input field holds the caret when
// the window appears.
MarketAlertWindow* MarketAlertWindow::showWindow(const std::shared_ptr<QuotationMO>& mo)
{
    TrackManager::track(QStringLiteral("1_28_1"));
    MarketAlertWindow* w = shown();
    if (!w) w = new MarketAlertWindow(QRectF(0, 0, 450, 480));
    w->setMo(mo);
    w->showAction();
    if (QWidget* focus = w->focusWidget()) focus->clearFocus();
    return w;
}

// setMo has to come before changeAddState: it resets the state to List and clears m_addWaiting, so
// the other order would cancel the add just asked for. As setMo also marks the list as not loaded,
// the add normally waits for the list reply.
MarketAlertWindow* MarketAlertWindow::showWindowAddState(const std::shared_ptr<QuotationMO>& mo, const QString& addPrice)
{
    TrackManager::track(QStringLiteral("1_28_1"));
    MarketAlertWindow* w = shown();
    if (!w) w = new MarketAlertWindow(QRectF(0, 0, 450, 480));
    w->setMo(mo);
    w->changeAddState(addPrice);
    w->showAction();
    return w;
}

// ---------------------------------------------------------------- views

void MarketAlertWindow::createViews()
{
    QWidget* content = continerView;
    // The fallbacks match the 450 by 480 window both show methods create, less the title bar, for
    // a content view that has no size yet.
    const double W = content->width() > 0 ? content->width() : 450;
    const double H = content->height() > 0 ? content->height() : 480 - titleBarH;
    m_codeLab = new QLabel(content);
    m_codeLab->setObjectName(QStringLiteral("alertProductLine"));
    m_codeLab->setTextFormat(Qt::RichText);
    m_codeLab->setGeometry(QRectF(kCvx, 15, W - 258, 24).toRect());
    // With W at 450 the bar runs from 261 to 393, which is also the right edge of the results
    // below it (204 plus 189) and of the alert box. The product line ends at 249, leaving a gap of
    // 12.
    m_searchBar = new WQSearchBar(QRectF(W - 189, 15, 132, 24), content);
    m_searchBar->changeTheme_MarketAlert();
    // The callbacks are stored in child objects, so they hold a guarded pointer and do nothing
    // once the window is gone.
    QPointer<MarketAlertWindow> self(this);
    m_searchBar->textChangeAction = [self](const QString& text) {
        if (!self) return;
        self->m_searchResult->setSearchTxt(text);
        const bool shownNow = !text.isEmpty();
        self->m_searchResult->setVisible(shownNow);
        if (self->m_searchResult->hideBG()) self->m_searchResult->hideBG()->setVisible(shownNow);
        // The results overlap the alert box, which is created after them and would otherwise be
        // stacked on top.
        if (shownNow) self->m_searchResult->raise();
    };
    m_searchBar->beginEditBlock = [] { TrackManager::track(QStringLiteral("1_28_3")); };
    m_searchBar->clearAction = [] { TrackManager::track(QStringLiteral("1_28_4")); };
    m_searchBar->clickSearchIconBlock = [] { TrackManager::track(QStringLiteral("1_28_5")); };
    m_searchBar->enterAction = [self] {
        if (!self) return;
        TrackManager::track(QStringLiteral("1_28_6"));
        self->m_searchResult->enterAction();
    };
    m_searchResult = new SearchResultView(QRectF(W - 57 - 189, 15 + 24 + 3, 189, 135), content);
    m_searchResult->needHideBG = true;
    m_searchResult->setTyp(1);
    m_searchResult->setFatherView(content);
    m_searchResult->needEnterClear = true;
    m_searchResult->chooseCodeAction = [self] { if (self) self->chooseSearchResult(); };
    m_searchResult->clearEnterSearchTxtAction = [self] { if (self) self->m_searchBar->setText(QString()); };
    m_searchResult->hide();

    m_detailView = new BoxView(content);
    m_detailView->setGeometry(QRectF(kCvx, 54, W - 2 * kCvx, H - 108).toRect());
    const double bw = m_detailView->width();
    m_detailHead = new QWidget(m_detailView);
    // Head and table are inset by one point on the outer sides so they don't cover the border
    // BoxView paints. The head takes 1 to 31 and the table goes on from 31 to one point above the
    // bottom.
    m_detailHead->setGeometry(QRectF(1, 1, bw - 2, 30).toRect());
    m_titLab = new QLabel(m_detailHead);
    m_titLab->setGeometry(QRectF(12, 0, 0.6 * (bw - 24), 30).toRect());
    m_addBtn = new AlertButton(m_detailHead);
    m_addBtn->setObjectName(QStringLiteral("alertAdd"));
    m_addBtn->bold = true;
    m_addBtn->align = Qt::AlignRight;
    const double addW = 0.4 * (bw - 24) + 42;
    // The right edge stays at bw - 18 whatever addW is. For a box 336 wide, addW is 166.8 and the
    // button runs from 151.2 to 318.
    m_addBtn->setGeometry(QRectF(bw - 18 - addW, 0, addW, 30).toRect());
    connect(m_addBtn, &QAbstractButton::clicked, this, [this] { addAction(); });

    m_table = new LTTableView(m_detailView);
    m_table->setObjectName(QStringLiteral("alertTable"));
    m_table->setGeometry(QRectF(1, 31, bw - 2, m_detailView->height() - 32).toRect());
    m_table->setHeaderView(nullptr);
    m_table->numberOfRows = [this] { return int(m_datas.size()); };
    // Must use the same test as viewForRow below, or an editor would be squeezed into a 54-point
    // row or a plain alert stretched to 216.
    m_table->heightOfRow = [this](int row) { return row == m_changeIdx && m_changeMO ? kChangeCellH : kCellH; };
    m_table->viewForRow = [this](LTTableView* t, int row) -> LTBaseTableRow* {
        const double w = t->viewport()->width();
        if (row == m_changeIdx && m_changeMO) {
            auto* cell = qobject_cast<MAlertChangeCell*>(t->makeViewWithIdentifier(QStringLiteral("MAlertChangeCell")));
            if (!cell) cell = new MAlertChangeCell(QRectF(0, 0, w, kChangeCellH));
            // The records are compared by pointer. A reload while the same record is being edited,
            // such as after a theme change or a failed submit, therefore skips the setup and
            // leaves the editor's contents and focus alone.
            if (cell->mo() != m_changeMO) {
                // A fresh editor for the edited record; the typed price, if any, shows again.
                const bool isAdd = m_state == Add;
                cell->setFmtPrice(m_mo ? m_mo->sell : QString());
                cell->setIsAdd(isAdd);
                cell->setCode(m_code);
                cell->setASetMO(m_setMO);
                cell->bindData(m_changeMO);
                QPointer<MarketAlertWindow> self(this);
                cell->setCancelBlock([self](const std::shared_ptr<RemindMO>&, bool) { if (self) self->cancelEdit(); });
                cell->setSureBlock([self](const std::shared_ptr<RemindMO>& mo, bool add) { if (self) self->addBlock(add, mo); });
                const QString typed = m_changeMO->customizedProfit;
                if (isAdd) cell->setCurPrice(!typed.isEmpty() ? typed : m_addPirce);
                QPointer<MAlertChangeCell> editor(cell);
                // Runs after the reload has settled: it takes focus from whatever holds it, fills
                // a still empty price from m_addPirce, which changeAddState may have stored only
                // after this cell was built, and moves focus to the price. With the cell as
                // context, the call is dropped if the cell is destroyed first.
                QTimer::singleShot(200, cell, [self, editor] {
                    if (!self || !editor) return;
                    if (QWidget* f = self->focusWidget()) f->clearFocus();
                    if (editor->curPrice().isEmpty() && !self->m_addPirce.isEmpty()) editor->setCurPrice(self->m_addPirce);
                    editor->priceField()->setFocus();
                });
            }
            m_changeCell = cell;
            return cell;
        }
        auto* cell = qobject_cast<MarketAlertCell*>(t->makeViewWithIdentifier(QStringLiteral("MarketAlertCell")));
        if (!cell) cell = new MarketAlertCell(QRectF(0, 0, w, kCellH));
        cell->bindData(m_datas.at(row), row);
        // While one row is the editor the other rows can't start a change or a deletion; the
        // reload that follows leaving the edit turns their buttons on again.
        cell->setBtnDisable(m_changeMO != nullptr);
        QPointer<MarketAlertWindow> self(this);
        cell->changeBlock = [self](const std::shared_ptr<RemindMO>& mo, qint64 idx) {
            if (!self) return;
            TrackManager::track(QStringLiteral("1_28_8"));
            self->changeAction(mo, idx);
        };
        cell->deleteBlock = [self](const std::shared_ptr<RemindMO>& mo, qint64) {
            if (!self) return;
            TrackManager::track(QStringLiteral("1_28_9"));
            self->deleteAction(mo);
        };
        return cell;
    };
    m_emptyCell = new EmptyCell(QRectF(0, 0, m_table->width(), m_table->height()), m_table);
    m_emptyCell->hide();
}

void MarketAlertWindow::configProductLine()
{
    if (!m_mo) {
        m_codeLab->clear();
        return;
    }
    const QString sell = m_mo->sell, buy = m_mo->buy;
    const QString prices = QStringLiteral("%1   %2").arg(sell, buy);
    // The colour follows the margin measured against "0"; a closed product overrides it with the
    // muted title colour.
    QColor color = NSString_LTABStr::priceTxtColorWithLastCloesPrice(m_mo->margin, QStringLiteral("0"));
    if (LTPublicData::sharedData().isClosedWitCode(m_code)) color = theme().Light_Title();
    const QFont bold = NSFont_LT::lt_autoBoldFontSize(16), regular = NSFont_LT::lt_autoFont(16);
    // The name and prices are escaped because the label renders rich text, where a "<" or "&"
    // would be read as markup. HTML collapses runs of spaces, so the three between the prices
    // become non-breaking: "1.10   1.12" keeps its gap.
    m_codeLab->setText(QStringLiteral("<span style=\"font-weight:700; font-size:%1px; color:%2\">%3</span>"
                                      "<span style=\"font-weight:400; font-size:%4px; color:%5\">&nbsp;&nbsp;&nbsp;%6</span>")
                           .arg(bold.pixelSize()).arg(theme().Dark_Title().name(), m_mo->name.toHtmlEscaped())
                           .arg(regular.pixelSize()).arg(color.name(), prices.toHtmlEscaped().replace(QStringLiteral("   "), QStringLiteral("&nbsp;&nbsp;&nbsp;"))));
}

QString MarketAlertWindow::productLineText() const { return m_mo ? QStringLiteral("%1   %2   %3").arg(m_mo->name, m_mo->sell, m_mo->buy) : QString(); }

// ---------------------------------------------------------------- product and list

void MarketAlertWindow::setMo(const std::shared_ptr<QuotationMO>& mo)
{
    m_mo = mo;
    m_code = mo ? mo->code : QString();
    m_state = List;
    m_changeMO = nullptr;
    m_changeIdx = -1;
    m_addWaiting = false;
    // The rows (and the count the add limit is checked with) are the new product's only.
    m_datas.clear();
    m_listLoaded = false;
    // A list reply still on its way belongs to the previous product and must not fill the rows
    // just cleared.
    m_listGuard.invalidate();
    configProductLine();
    QPointer<MarketAlertWindow> self(this);
    // Quotes are written into the QuotationMO object itself, so whoever else holds the pointer
    // passed to setMo sees the new prices too. Only the product line is redrawn, which leaves the
    // table and an open editor untouched.
    m_quotes.observe(this, m_code, [self](const std::shared_ptr<QuotationMO>& quote) {
        if (!self || !quote || !self->m_mo) return;
        self->m_mo->sell = quote->sell;
        self->m_mo->buy = quote->buy;
        self->m_mo->margin = quote->margin;
        self->configProductLine();
    });
    configSetMO();
    reloadTable();
    setAlertState(List);
    reqRemindRecords();
}

// Without an entry for the code, value() gives a null pointer, which startAdd treats as a limit of
// zero.
void MarketAlertWindow::configSetMO() { m_setMO = LTPublicData::sharedData().remindSetDicts.value(m_code); }

// Also called by the notification observers and after a language change, so it can run in the
// middle of an edit; applyList is what keeps that edit. On failure the rows already shown stay as
// they are.
void MarketAlertWindow::reqRemindRecords()
{
    if (m_code.isEmpty()) return;
    NSView_SaveImg::showLoadingView(continerView);
    const auto ticket = m_listGuard.next(this);
    const QString asked = m_code;
    RequestCenter::reqRemindRecords(1, 100, m_code, m_mo ? m_mo->excode : QString(), 0, ticket.wrap([this, asked](const LTResponse& r) {
        // Hidden before the product check, so that a reply for another product still takes the
        // loading view away.
        NSView_SaveImg::hideLoadingView(continerView);
        if (asked != m_code) return;
        // Cleared on failure as well, otherwise the empty view would keep its reloading text after
        // the request has ended.
        if (m_languageReload) {
            m_languageReload = false;
            configHead();
        }
        if (!r.success()) {
            if (!silent(r)) NSView_SaveImg::lt_showTips(continerView, r.message());
            return;
        }
        applyList(RemindMO::objsWithList(NSDictionary_SafeObject::arrayFoKey(LTModelValue::mapValue(r.data()), QStringLiteral("list"))));
    }));
}

// Replaces the rows and then brings the state back in line with them. The fresh list never
// contains the blank record of an add, so that row has to be put back, and a changed alert may
// have moved to another row.
void MarketAlertWindow::applyList(const QList<std::shared_ptr<RemindMO>>& list)
{
    m_datas = list;
    m_listLoaded = true;
    configSetMO();
    // The flag is reset before the call, and m_listLoaded is already true, so addAction goes on to
    // the limit check instead of waiting again.
    if (m_addWaiting) {
        m_addWaiting = false;
        addAction();
    } else if (m_state == Add && m_changeMO) {
        // The record being typed returns to the top, checked against the new count.
        TrackManager::track(QStringLiteral("1_28_7"));
        // This copy of the pointer keeps the typed record alive while m_changeMO is cleared.
        // Because startAdd gets the same object back, an editor cell already bound to it isn't set
        // up anew.
        const auto record = m_changeMO;
        m_changeMO = nullptr;
        m_changeIdx = -1;
        if (!startAdd(record)) setAlertState(List);
    } else if (m_state == Change && m_changeMO) {
        // The editor follows its alert; it goes when the alert is gone.
        qint64 at = -1;
        // Matched by pid, since m_changeMO is a copy and its pointer is never in the list. If the
        // alert was in row 2 and a new one now stands above it, m_changeIdx becomes 3.
        for (qsizetype i = 0; i < m_datas.size(); ++i)
            if (m_datas.at(i)->pid == m_changeMO->pid) at = i;
        if (at < 0) dropEdit();
        else m_changeIdx = at;
        setAlertState(m_changeMO ? Change : List);
    } else {
        setAlertState(List);
    }
    reloadTable();
    NotificationCenter::defaultCenter().post(NFCK_LoadRemindListSuccess);
}

// ---------------------------------------------------------------- states

void MarketAlertWindow::setAlertState(uint state)
{
    m_state = state;
    configHead();
}

QString MarketAlertWindow::countTitle() const
{
    if (!m_mo) return QString();
    // The blank record of an add occupies a row but isn't an alert yet: with three alerts and the
    // editor open there are four rows, and the title says 3.
    const qsizetype n = m_datas.size() - (m_state == Add && m_changeMO ? 1 : 0);
    return WQLanguage::localizedStr(QStringLiteral("LSK_2_66"), {QString::number(n)});
}

QString MarketAlertWindow::addButtonTitle() const { return m_state == List ? lsk("LSK_2_67") : lsk("LSK_2_73"); }
bool MarketAlertWindow::addButtonEnabled() const { return m_state == List; }
// isHidden reads the view's own flag, so the answer doesn't depend on the window being on screen,
// as isVisible would.
bool MarketAlertWindow::emptyShown() const { return !m_emptyCell->isHidden(); }

void MarketAlertWindow::configHead()
{
    m_addBtn->setText(addButtonTitle());
    m_addBtn->setEnabled(addButtonEnabled());
    m_addBtn->titleColor = m_state == List ? theme().aBlue_BG() : theme().Light_Title();
    m_addBtn->update();
    m_titLab->setText(countTitle());
    m_titLab->setFont(NSFont_LT::lt_autoBoldFontSize(16));
    // m_listLoaded keeps the empty view away until a first reply has arrived; without it a product
    // with alerts would briefly look as if it had none.
    const bool empty = m_state == List && m_datas.isEmpty() && m_listLoaded;
    if (empty) {
        m_emptyCell->setGeometry(QRect(0, 0, m_table->viewport()->width(), m_table->viewport()->height()));
        m_emptyCell->setIcon(theme().isDay() ? QStringLiteral("MA_empty") : QStringLiteral("B_MA_empty"));
        m_emptyCell->setMsg(lsk(m_languageReload ? "LSK_5_27" : "LSK_2_155"));
        m_emptyCell->setTextColor(theme().Light_Title());
    }
    m_emptyCell->setVisible(empty);
    if (empty) m_emptyCell->raise();
}

void MarketAlertWindow::dropEdit()
{
    m_changeMO = nullptr;
    m_changeIdx = -1;
}

void MarketAlertWindow::reloadTable()
{
    m_table->reloadData();
    configHead();
}

// Puts the record on top as the editor row if the limit allows one more. With a limit of 10, nine
// alerts pass and ten are refused with a tip. The record must not be in m_datas yet, or it would
// be counted as an alert. On refusal nothing is changed, and applyList sets the state to List
// itself.
bool MarketAlertWindow::startAdd(const std::shared_ptr<RemindMO>& record)
{
    const qint64 limit = m_setMO ? m_setMO->limitSize : 0;
    if (m_datas.size() >= limit) {
        NSView_SaveImg::lt_showTips(continerView, lsk("LSK_2_72"));
        return false;
    }
    m_changeMO = record;
    m_changeIdx = 0;
    m_datas.prepend(record);
    setAlertState(Add);
    reloadTable();
    return true;
}

void MarketAlertWindow::addAction()
{
    TrackManager::track(QStringLiteral("1_28_7"));
    if (m_state != List) return;
    // The limit is compared with this product's own count only.
    if (!m_listLoaded) {
        m_addWaiting = true;
        return;
    }
    startAdd(std::make_shared<RemindMO>());
}

// The price is stored after addAction, which is early enough: a waiting add builds its editor
// later, and an editor built at once is filled by the line below or by its delayed step. A price
// already in the editor is kept.
void MarketAlertWindow::changeAddState(const QString& price)
{
    addAction();
    m_addPirce = price;
    if (m_changeCell && m_changeCell->curPrice().isEmpty()) m_changeCell->setCurPrice(price);
}

void MarketAlertWindow::changeAction(const std::shared_ptr<RemindMO>& alert, qint64 idx)
{
    // An edit in progress blocks another one, and the range check covers an index taken from a row
    // that has since disappeared.
    if (!alert || m_state != List || idx < 0 || idx >= m_datas.size()) return;
    // A working copy: the listed record (shared with the hub and the chart) stays as it was.
    m_changeMO = alert->copy();
    m_changeIdx = idx;
    setAlertState(Change);
    reloadTable();
}

void MarketAlertWindow::cancelEdit()
{
    // While a submit is pending the editor has to stay, as its reply decides whether the edit ends
    // or the user goes on typing.
    if (m_submit.busy()) return;
    // Only an add put a row of its own into the list; for a change, dropping the working copy is
    // enough to bring the listed alert back.
    if (m_state == Add && !m_datas.isEmpty() && m_datas.first() == m_changeMO) m_datas.removeFirst();
    dropEdit();
    setAlertState(List);
    reloadTable();
}

void MarketAlertWindow::addBlock(bool isAdd, const std::shared_ptr<RemindMO>& mo)
{
    if (!mo) return;
    // Taken before anything is built or sent, so a second click during a pending submit returns
    // here and can't create the alert twice.
    BusyGuard::Token token = m_submit.begin();
    if (!token) return;
    QVariantMap dict;
    auto put = [&dict](const char* key, const QVariant& v) {
        // Empty strings are left out of the request rather than sent as blank values. The two type
        // fields below are inserted directly and so are present in any case.
        if (v.typeId() == QMetaType::QString && v.toString().isEmpty()) return;
        dict.insert(QLatin1String(key), v);
    };
    put("excode", m_mo ? m_mo->excode : QString());
    put("code", m_code);
    if (!isAdd) put("pid", mo->pid);
    // An add with no typed price falls back to the one given to changeAddState; a change never
    // does, so the price of one alert can't slip into another.
    put("customizedProfit", isAdd && mo->customizedProfit.isEmpty() ? m_addPirce : mo->customizedProfit);
    put("floatPoint", mo->pip);
    dict.insert(QStringLiteral("cycleType"), mo->cycleType);
    dict.insert(QStringLiteral("buyType"), mo->buyType);
    NSView_SaveImg::showLoadingView(continerView);
    QPointer<MarketAlertWindow> self(this);
    auto done = [self, isAdd, mo, token](const LTResponse& r) mutable {
        // Finished before the window check, so the guard is released on each path, failure
        // included.
        token.finish();
        if (!self) return;
        NSView_SaveImg::hideLoadingView(self->continerView);
        if (!r.success()) {
            // State and m_changeMO are untouched here, so the editor stays open with its record
            // and the user can correct it and submit again.
            self->configHead();
            self->reloadTable();
            if (!silent(r)) NSView_SaveImg::lt_showTips(self->continerView, r.message());
            return;
        }
        if (isAdd) {
            const auto added = RemindMO::objWithDict(r.data());
            // The row is replaced only if the submitted record is still on top, as a list reply
            // may have come in between. When the reply holds no usable record, the typed one
            // stands in until the reload.
            if (!self->m_datas.isEmpty() && self->m_datas.first() == mo) self->m_datas.first() = added ? added : mo;
            qInfo("reqRemindAdd success");
        } else {
            qInfo("reqRemindUpdate success");
        }
        self->dropEdit();
        self->setAlertState(List);
        self->reloadTable();
        // This window observes the notification too, so its own list is fetched again. After a
        // change that is what brings the new values in, since the listed record was never
        // modified.
        NotificationCenter::defaultCenter().post(NFCK_ReloadRemindList);
    };
    if (isAdd) RequestCenter::reqRemindAdd(dict, std::move(done));
    else RequestCenter::reqRemindUpdate(dict, std::move(done));
}

// The row isn't removed here. It goes when one of the deletion notifications observed in the
// constructor makes the window fetch the list again; this reply only ends the loading view and
// reports a failure.
void MarketAlertWindow::deleteAction(const std::shared_ptr<RemindMO>& alert)
{
    if (!alert) return;
    BusyGuard::Token token = m_deleteBusy.begin();
    if (!token) return;
    NSView_SaveImg::showLoadingView(continerView);
    QPointer<MarketAlertWindow> self(this);
    LTPublicData::sharedData().deleteRemind(alert->pid, [self, token](const LTResponse& r) mutable {
        token.finish();
        if (!self) return;
        NSView_SaveImg::hideLoadingView(self->continerView);
        if (!r.success() && !silent(r)) NSView_SaveImg::lt_showTips(self->continerView, r.message());
    });
}

// ---------------------------------------------------------------- search and guide

void MarketAlertWindow::chooseSearchResult()
{
    // Held before the result view is dismissed, so the choice no longer depends on what that view
    // keeps.
    const auto chosen = m_searchResult->curMo;
    m_searchResult->hideMaskAction();
    if (!chosen) return;
    m_searchBar->setText(chosen->name);
    auto product = LTPublicData::sharedData().productFromCode(chosen->code);
    // For a product that isn't known locally a bare one with code and name is enough: the list is
    // requested by code, and prices arrive through the quote observer.
    if (!product) {
        product = std::make_shared<QuotationMO>();
        product->code = chosen->code;
        product->name = chosen->name;
    }
    setMo(product);
}

void MarketAlertWindow::showTask(const QString& taskName)
{
    if (taskName.trimmed().isEmpty()) return;
    // Deleting a null pointer is harmless in C++, and the QPointer clears itself, so the first
    // task and later ones take the same path.
    delete m_maskView.data();
    QWidget* area = contentView();
    m_maskView = TaskMaskView::showAMV(2, taskName, QString(), 0, 0, m_addBtn, area);
    m_maskView->typ = 20;
    m_maskView->show();
    // The text goes in before the placing below, which reads the view's width. A view 200 wide in
    // a 450 area gets x 238 and ends at 438.
    m_maskView->updateLabText(taskName);
    // Kept inside the window: its right edge 12 points in from the content's right edge.
    NSView_SaveImg::setOX(m_maskView, area->width() - 12 - m_maskView->width());
}

// ---------------------------------------------------------------- window

void MarketAlertWindow::showAction()
{
    BaseWindow::showAction();
    followMainWindow();
    changeThemeColor();
    NSView_SaveImg::hideMouseTip();
}

void MarketAlertWindow::hideAction()
{
    m_addPirce.clear();
    TrackManager::track(QStringLiteral("1_28_2"));
    BaseWindow::hideAction();
}

void MarketAlertWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    changeWinBarBgColor(theme().WinBar_BG2());
    setBg(continerView, theme().White_MainBG2());
    m_searchBar->changeTheme_MarketAlert();
    setBg(m_detailHead, theme().Medium_BG2());
    setBg(m_table->viewport(), theme().White_MainBG6());
    m_titLab->setStyleSheet(QStringLiteral("color: %1;").arg(theme().Dark_Title().name()));
    // The colours are written into the label's rich text, so the text has to be built again; a
    // palette change wouldn't reach it. The reload at the end does the same for the rows, the add
    // button and the empty view's icon.
    configProductLine();
    m_detailView->update();
    reloadTable();
}

void MarketAlertWindow::changeLanguage()
{
    setCenterTitle(lsk("LSK_2_65"));
    centerTitleConfig();
    configSetMO();
    // The list comes again in the new language; the empty view says so until it is here.
    m_languageReload = !m_code.isEmpty();
    configHead();
    reqRemindRecords();
}

TaskMaskView* MarketAlertWindow::maskView() const { return m_maskView; }
