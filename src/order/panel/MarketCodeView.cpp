/*
 * Shows the current product as a box with an arrow and opens a product chooser below it. The
 * chooser is built at the first opening, so the code and the limit list are stored here and passed
 * on once it exists. A click toggles it through showMoreCode, and a pick comes back through
 * picked, which stores the code, closes the chooser and then tells the host. Each change of type,
 * theme or open state goes through configArrImg to keep the arrow right.
 */
#include "order/panel/MarketCodeView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "products/ChooseCodeView1.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr double kChooserH = 222;
} // namespace

MarketCodeView::MarketCodeView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setCursor(Qt::PointingHandCursor);
    configArrImg();
    reqCodeList();
    // Lets other parts of the program close the drop-down without holding a pointer to this box.
    NotificationCenter::defaultCenter().addObserver(this, NFCK_HideChooseAction, [this](const Notification&) { hideChooseAction(); });
}

void MarketCodeView::setName(const QString& name)
{
    m_name = name;
    update();
}

void MarketCodeView::setCode(const QString& code)
{
    m_code = code;
    if (m_chooser) m_chooser->setCode(code);
}

void MarketCodeView::setLimit_contracts(const QString& codes)
{
    m_limit = codes;
    if (m_chooser) m_chooser->setLimit_contracts(codes);
}

// Type 6 makes the box fixed: showMoreCode ignores clicks and the arrow takes its own picture.
void MarketCodeView::setType(uint type)
{
    m_type = type;
    configArrImg();
}

// isHidden reports the chooser's own state, so an open chooser counts as shown even while its
// window isn't on screen.
bool MarketCodeView::chooserShown() const { return m_chooser && !m_chooser->isHidden(); }

ChooseCodeView1* MarketCodeView::chooseCodeView()
{
    if (!m_chooser) {
        const QRect g = geometry();
        // A sibling of this box rather than a child, since Qt would clip a child to the box. It
        // therefore uses the parent's coordinates: a box at y 12 and 24 high puts it at 12 + 24 +
        // 3 = 39.
        m_chooser = new ChooseCodeView1(QRectF(g.x(), g.y() + g.height() + 3, g.width(), kChooserH), parentWidget());
        m_chooser->hide();
        // The chooser belongs to the parent widget and may outlive this box, so its callback
        // checks that the box still exists.
        QPointer<MarketCodeView> self(this);
        m_chooser->setChooseCodeAction([self] {
            if (self) self->picked();
        });
    }
    return m_chooser;
}

void MarketCodeView::moveEvent(QMoveEvent*)
{
    // A sibling doesn't move along by itself, so the 3 pixel gap is restored here.
    if (m_chooser) m_chooser->move(x(), y() + height() + 3);
}

void MarketCodeView::showMoreCode()
{
    if (m_type == 6) return;
    ChooseCodeView1* chooser = chooseCodeView();
    if (!m_limit.isEmpty()) chooser->setLimit_contracts(m_limit);
    // Toggles, so a second click closes the list. The arrow is chosen afterwards because it
    // depends on the new state.
    chooser->setVisible(chooser->isHidden());
    if (!chooser->isHidden()) chooser->raise();
    configArrImg();
    if (!chooser->isHidden()) {
        chooser->setCode(m_code);
        if (showChooseAction) showChooseAction();
    }
}

// The code is copied before cleanData resets the chooser. The host hears last, when the new code
// is stored and the list is closed.
void MarketCodeView::picked()
{
    if (!m_chooser || !m_chooser->curMo()) return;
    setCode(m_chooser->curMo()->code);
    m_chooser->hide();
    m_chooser->cleanData();
    configArrImg();
    if (chooseCodeAction) chooseCodeAction();
}

void MarketCodeView::hideChooseAction()
{
    if (m_chooser) {
        m_chooser->hide();
        m_chooser->cleanData();
    }
    configArrImg();
}

void MarketCodeView::configArrImg()
{
    const bool day = theme().isDay();
    QString name;
    if (m_type == 6) name = QStringLiteral("RV_Sub0");
    else name = chooserShown() ? QStringLiteral("RV_Add") : QStringLiteral("RV_Sub");
    // Night pictures carry the prefix "B_", so a closed box at night uses "B_RV_Sub".
    m_arrow = day ? name : QStringLiteral("B_") + name;
    update();
}

void MarketCodeView::reqCodeList()
{
    auto& hub = LTPublicData::sharedData();
    // The symbol list is shared, so it is requested only while it is still empty.
    if (hub.codeSortSysbols.isEmpty()) hub.reqProductSysbolList();
}

void MarketCodeView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) showMoreCode();
}

void MarketCodeView::changeThemeColor()
{
    configArrImg();
    if (m_chooser) m_chooser->changeThemeColor();
}

void MarketCodeView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 3, 3);
    p.fillPath(path, theme().Line_BG());
    p.setPen(theme().Dark_Title());
    p.setFont(NSFont_LT::lt_autoFont(16));
    // In a box 216 wide the text has 216 - 12 - 15 = 189, from 6 to 195, and the arrow stands from
    // 201 to 213. Longer names end in an ellipsis instead of running under the arrow.
    p.drawText(QRectF(6, 0, width() - 12 - 15, height()), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(m_name, Qt::ElideRight, width() - 12 - 15));
    const QImage arrow = Resources::image(m_arrow, devicePixelRatioF());
    if (!arrow.isNull()) p.drawImage(QRectF(width() - 3 - 12, (height() - 12) / 2.0, 12, 12), arrow);
}
