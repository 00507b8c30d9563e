/*
 * Paints and runs a two-button confirmation whose wording depends on the kind set by setType and
 * on the hold or order behind it. reloadView turns that state into a title, three lines and a
 * picture name; ConfirmContent reads them back through its window pointer, works out the layout
 * anew on each use and sends clicks to confirmAction or cancleBtnAction. Quotes come in through
 * updateQuotations, which writes prices into the hold and rebuilds the lines. The window does no
 * trading itself: sureBlock and cancelBlock carry the decision to the owner.
 */
#include "records/ConfirmOrderWindow.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"
#include "model/GuadanMO.h"
#include "model/HoldMO.h"
#include "model/QuotationMO.h"
#include "model/RemindMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "ui/LTBaseView.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

// The window's content: picture, three lines and the two buttons, painted; the buttons take clicks.
class ConfirmContent final : public QWidget {
public:
    ConfirmContent(ConfirmOrderWindow* window, QWidget* parent) : QWidget(parent), m_window(window)
    {
        // Without tracking, Qt sends move events only while a button is held, and the hand cursor
        // would not appear on a plain hover.
        setMouseTracking(true);
    }

    // The two buttons share what is left after 18 points at each side and 12 between them. At a
    // width of 300 each is (300 - 48) / 2 = 126 wide: cancel runs from 18 to 144, confirm from 156
    // to 282.
    QRectF cancelRect() const { return QRectF(18, height() - 42, (width() - 48) / 2.0, 24); }
    QRectF confirmRect() const
    {
        const QRectF c = cancelRect();
        return QRectF(c.right() + 12, c.y(), c.width(), 24);
    }

    // Where the three lines go: the first one wraps in the column left of the picture, the second
    // sits right under it and the third under the second (or at its top when moved up). The font
    // steps down from 16 points until the lines end above the buttons; only at the smallest size
    // is the first line cut to one line with an ellipsis.
    struct Lines {
        QFont font;
        QRectF first, second, third;
        QString firstShown;
    };
    // Nothing is cached: painting, the tooltip test and the window's geometry getters all call
    // this, so they agree as long as size and texts stay the same.
    Lines lines() const
    {
        static constexpr int kLargest = 16, kSmallest = 11;
        const QString& text = m_window->m_lines[0];
        // From the left margin of 30 this column ends at width - 90, exactly where the picture
        // begins.
        const double column = width() - 120;
        const double limit = cancelRect().top() - 4;
        Lines l;
        for (int size = kLargest; size >= kSmallest; --size) {
            l.font = NSFont_LT::lt_autoBoldFontSize(size);
            const QFontMetricsF fm(l.font);
            const double lineH = fm.height() + 2;
            const QRectF wrapped = fm.boundingRect(QRectF(0, 0, column, 1000), Qt::TextWordWrap, text);
            // Word wrap cannot break inside a word, so a single word wider than the column makes
            // the measured box wider than the column. That counts as not fitting; the half point
            // absorbs rounding.
            const bool wordsFit = wrapped.width() <= column + 0.5;
            l.first = QRectF(30, 45, column, std::max(lineH, wrapped.height() + 2));
            l.firstShown = text;
            // When wordsFit is false the && skips place, leaving the second and third boxes unset,
            // so this branch must call place itself after cutting the first line to one line's
            // height.
            if (size == kSmallest && !(wordsFit && place(l, lineH) <= limit)) {
                l.first.setHeight(lineH);
                l.firstShown = fm.elidedText(text, Qt::ElideRight, int(column));
                place(l, lineH);
                break;
            }
            // At the smallest size this line is reached only when everything fits, so the loop
            // ends through a break with place already run for the chosen font.
            if (wordsFit && place(l, lineH) <= limit) break;
        }
        return l;
    }
    QString firstLineShown() const { return lines().firstShown; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double cw = width();
        p.fillRect(rect(), theme().White_MainBG3());
        p.drawPixmap(QRectF(cw - 90, 30, 60, 60).toRect(), Resources::pixmap(m_window->m_picture));
        const Lines l = lines();
        p.setFont(l.font);
        p.setPen(theme().Dark_Title());
        p.drawText(l.first, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, l.firstShown);
        p.setPen(theme().Medium2_Title());
        p.drawText(l.second, Qt::AlignLeft | Qt::AlignVCenter, m_window->m_lines[1]);
        p.drawText(l.third, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_window->m_lines[2]);

        // The button titles keep 16 points even when the lines above were stepped down.
        p.setFont(NSFont_LT::lt_autoFont(16));
        QPainterPath cancel;
        // The half-point inset centres the one-point pen inside the button's edge, so the border
        // stays within the rectangle and is not smeared over two pixel rows.
        cancel.addRoundedRect(cancelRect().adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.setPen(QPen(theme().Border_CancleBtn(), 1));
        p.drawPath(cancel);
        p.setPen(theme().ColorTitle_CancleBtn());
        p.drawText(cancelRect(), Qt::AlignCenter, m_window->cancelTitle());
        QPainterPath confirm;
        confirm.addRoundedRect(confirmRect(), 3, 3);
        p.fillPath(confirm, theme().Blue_Title());
        p.setPen(theme().White_Title());
        p.drawText(confirmRect(), Qt::AlignCenter, m_window->confirmTitle());
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        const bool over = cancelRect().contains(event->position()) || confirmRect().contains(event->position());
        setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    // The point of release decides, so a press dragged off a button before letting go does
    // nothing.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) return;
        if (confirmRect().contains(event->position())) m_window->confirmAction();
        else if (cancelRect().contains(event->position())) m_window->cancleBtnAction();
    }

private:
    // Puts the second and third lines under the first; returns where the last drawn line ends.
    double place(Lines& l, double lineH) const
    {
        const QFontMetricsF fm(l.font);
        const QString& second = m_window->m_lines[1];
        const QString& third = m_window->m_lines[2];
        // An empty second line gets height 0 but keeps its position, so the third line can still
        // be placed from it.
        l.second = QRectF(30, l.first.bottom(), l.first.width(), second.isEmpty() ? 0 : lineH);
        const double thirdW = width() - 60;
        // The third line may wrap over the full width less 30 points at each side, since it is not
        // kept to the column beside the picture.
        const double thirdH = third.isEmpty() ? 0 : fm.boundingRect(QRectF(0, 0, thirdW, 1000), Qt::TextWordWrap, third).height() + 2;
        l.third = QRectF(30, m_window->m_sureUp ? l.second.y() : l.second.bottom(), thirdW, thirdH);
        return std::max({l.first.bottom(), l.second.bottom(), l.third.bottom()});
    }

    ConfirmOrderWindow* m_window;
};

ConfirmOrderWindow::ConfirmOrderWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    setObjectName(QStringLiteral("ConfirmOrderWindow"));
    m_content = new ConfirmContent(this, continerView);
    m_content->setGeometry(continerView->rect());
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_SocketUpdateQuotations, [this](const Notification& n) { updateQuotations(n.object); });
    reloadView();
}

ConfirmOrderWindow::~ConfirmOrderWindow() = default;

void ConfirmOrderWindow::setType(uint type)
{
    m_type = type;
    reloadView();
}

// Unlike setGmo and setIsSell this does not rebuild the texts; a call that does, such as setType,
// has to follow. A null hold leaves the side as it was.
void ConfirmOrderWindow::setHmo(const std::shared_ptr<HoldMO>& hold)
{
    m_hmo = hold;
    if (hold) m_isSell = hold->isSell();
}

void ConfirmOrderWindow::setGmo(const std::shared_ptr<GuadanMO>& order)
{
    m_gmo = order;
    if (order) m_isSell = order->isSell();
    reloadView();
}

void ConfirmOrderWindow::setIsSell(bool isSell)
{
    m_isSell = isSell;
    reloadView();
}

// The hold goes in first because setType rebuilds the texts at once and kind 1 reads them from the
// hold. In the other order the window would show the previous hold.
void ConfirmOrderWindow::config_Hold(const std::shared_ptr<HoldMO>& hold)
{
    setHmo(hold);
    setType(1);
}

QString ConfirmOrderWindow::typeCodeShown() const { return m_content ? m_content->firstLineShown() : m_lines[0]; }
QString ConfirmOrderWindow::typeCodeToolTip() const { return m_content ? m_content->toolTip() : QString(); }

QFont ConfirmOrderWindow::linesFont() const { return m_content->lines().font; }
QRectF ConfirmOrderWindow::typeCodeRect() const { return m_content->lines().first; }
double ConfirmOrderWindow::linesBottom() const
{
    const auto l = m_content->lines();
    return std::max({l.first.bottom(), l.second.bottom(), l.third.bottom()});
}
double ConfirmOrderWindow::buttonsTop() const { return m_content->cancelRect().top(); }

QString ConfirmOrderWindow::confirmTitle() const { return lsk("LSK_5_14"); }
QString ConfirmOrderWindow::cancelTitle() const { return lsk("LSK_5_13"); }

// An unknown kind, or kind 1 or 3 without its record, leaves the former title, lines and picture
// in place.
void ConfirmOrderWindow::reloadView()
{
    auto set = [this](const QString& title, const QString& first, const QString& second, const QString& third, bool up,
                      const char* picture) {
        setWinTitle(title);
        m_lines[0] = first;
        m_lines[1] = second;
        m_lines[2] = third;
        m_sureUp = up;
        m_picture = QString::fromLatin1(picture);
    };
    switch (m_type) {
    // A position is closed by the opposite trade, so a sell shows the buy price and a buy the sell
    // price. With sell 1.1050 and buy 1.1052, a sell position reads "@1.1052". The side comes from
    // m_isSell, which setIsSell can change apart from the hold.
    case 1:
        if (m_hmo)
            set(QStringLiteral("%1 %2").arg(lsk("LSK_3_52"), m_hmo->orderNum),
                WQLanguage::localizedStr(QStringLiteral("LSK_3_53"), {m_hmo->code}),
                u'@' + (m_isSell ? m_hmo->buy : m_hmo->sell), QString(), false, "win_close");
        break;
    case 2: set(lsk("LSK_3_55"), lsk("LSK_3_55"), QString(), QString(), true, "win_close"); break;
    case 3:
        if (m_gmo)
            set(QStringLiteral("%1 %2 ").arg(lsk("LSK_3_66"), m_gmo->orderNum),
                WQLanguage::localizedStr(QStringLiteral("LSK_3_64"), {m_gmo->code}), QString(), QString(), true, "win_delete");
        break;
    case 4: set(lsk("LSK_3_66"), lsk("LSK_3_63"), QString(), QString(), true, "win_delete"); break;
    case 14: set(lsk("LSK_2_36"), lsk("LSK_2_36"), QString(), QString(), true, "win_order"); break;
    case 15: set(lsk("LSK_2_78"), lsk("LSK_2_78"), QString(), lsk("LSK_3_29"), true, "win_close"); break;
    case 16: set(lsk("LSK_2_76"), lsk("LSK_2_76"), QString(), lsk("LSK_3_29"), true, "win_close"); break;
    default: break;
    }
    if (!m_content) return;
    // A cut first line keeps its whole text in the tooltip.
    m_content->setToolTip(m_content->firstLineShown() == m_lines[0] ? QString() : m_lines[0]);
    m_content->update();
}

// A payload of another type yields a null quote and is dropped, as is a quote for another product.
// The prices are written into the shared hold object, so whoever else holds it sees them too.
void ConfirmOrderWindow::updateQuotations(const QVariant& object)
{
    const auto quote = object.value<std::shared_ptr<QuotationMO>>();
    if (!quote || !m_hmo || quote->code != m_hmo->code) return;
    m_hmo->sell = quote->sell;
    m_hmo->buy = quote->buy;
    reloadView();
}

void ConfirmOrderWindow::confirmAction()
{
    if (m_confirmed) return;
    // Set before the callback, so a second confirm arriving while sureBlock runs is ignored. If
    // the callback hides the window, hideAction clears the flag again.
    m_confirmed = true;
    if (sureBlock) sureBlock();
    // Kind 14 closes at once; the other kinds stay open until hideAction is called.
    if (m_type == 14) hideAction();
}

// The confirmed flag is not consulted, so cancelling stays possible after a confirm. The callback
// runs while the window is still up.
void ConfirmOrderWindow::cancleBtnAction()
{
    if (cancelBlock) cancelBlock();
    hideAction();
}

void ConfirmOrderWindow::showAction()
{
    m_confirmed = false;
    BaseWindow::showAction();
    // Besides the colours this fits the content to the container again and rebuilds the texts, so
    // each showing starts from the current state.
    changeThemeColor();
}

void ConfirmOrderWindow::hideAction()
{
    NSView_SaveImg::lt_hideLoadingView();
    m_confirmed = false;
    BaseWindow::hideAction();
}

void ConfirmOrderWindow::changeLanguage() { reloadView(); }

void ConfirmOrderWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    // No layout manages the content, so its size is brought in line with the container here.
    if (m_content) m_content->setGeometry(continerView->rect());
    reloadView();
}
