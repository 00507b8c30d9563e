/*
 * A line edit that fits its font to texts set by the program, keeps room for side views and can
 * limit typing to numbers. Margins, font and title are mirrored in customCell, and the fitting
 * state lives in m_fit. Tap handling spans three events: press or focus-in marks that a click
 * began the editing, and release uses up that mark.
 */
#include "ui/WQTextField.h"

#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/OnlyNumberFormatter.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>

#include <cmath>

WQTextField::WQTextField(const QRectF& frame, QWidget* parent) : QLineEdit(parent)
{
    NSView_SaveImg::setFrame(this, frame);
    minH = frame.height();
    m_fit.maxW = frame.width();
    NSView_SaveImg::lt_makeLayer(this);
    // Switches off the line edit's own border; the setFrame above is the helper that places the
    // widget.
    QLineEdit::setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    setPalette(pal);
    customCell.font = font();
}

void WQTextField::setText(const QString& t)
{
    if (!NSString_LTABStr::lt_notemptyString(t)) {
        QLineEdit::setText(QString());
        return;
    }
    QString shown = t;
    if (adjustsFontSizeToFitWidth) {
        // Fitting has to come before the next check, which reads the errorStatus and lastStr it
        // leaves behind.
        adjustFont(t);
        customCell.adjustsFontSizeToFitWidth = true;
        if (m_fit.errorStatus && t.size() > m_fit.lastStr.size()) shown = m_fit.lastStr;
    }
    customCell.title = shown;
    QLineEdit::setText(shown);
}

void WQTextField::applyMargins()
{
    // Qt margins are whole pixels, so 7.5 becomes 8.
    setTextMargins(int(std::lround(customCell.leftMar)), 0, int(std::lround(customCell.rightMar)), 0);
}

void WQTextField::setLeftMar(double m)
{
    customCell.leftMar = m;
    applyMargins();
}

void WQTextField::setRightMar(double m)
{
    customCell.rightMar = m;
    applyMargins();
}

void WQTextField::setLeftView(QWidget* view)
{
    m_leftView = view;
    if (!view) return;
    // setParent hides a widget, which is why show() follows it.
    view->setParent(this);
    NSView_SaveImg::setLt_x(view, 0);
    view->show();
    setLeftMar(std::ceil(NSView_SaveImg::lt_w(view)));
}

void WQTextField::setRightView(QWidget* view)
{
    m_rightView = view;
    if (!view) return;
    view->setParent(this);
    NSView_SaveImg::setLt_x(view, NSView_SaveImg::lt_w(this) - NSView_SaveImg::lt_w(view));
    view->show();
    // Rounding up keeps the text clear of a fractional view: a width of 18.5 reserves 19.
    setRightMar(std::ceil(NSView_SaveImg::lt_w(view)));
}

void WQTextField::setMaxFS(double size)
{
    m_fit.maxFS = size;
    m_fit.curfs = size;
}

void WQTextField::adjustFont(const QString& text)
{
    // The text gets what the margins leave: 200 wide with margins 10 and 20 gives 170.
    m_fit.maxW = width() - customCell.leftMar - customCell.rightMar;
    // The same text is not fitted twice, even at a new width; resetFont has no such check.
    if (text == m_fit.lastStr) return;
    const QFont f = m_fit.adjustFont(text, font(), height(), false);
    if (f != font()) {
        setFont(f);
        customCell.font = f;
    }
}

void WQTextField::resetFont(const QString& text)
{
    m_fit.maxW = width() - customCell.leftMar - customCell.rightMar;
    setFont(m_fit.resetFont(text, height(), false));
    customCell.font = font();
}

void WQTextField::configBgColor(const QColor& color)
{
    NSView_SaveImg::setLt_bgColor(this, color);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, color);
    setPalette(pal);
}

void WQTextField::setTextColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Text, color);
    QColor placeholder = color;
    placeholder.setAlphaF(0.45f);
    pal.setColor(QPalette::PlaceholderText, placeholder);
    setPalette(pal);
}

OnlyNumberFormatter* WQTextField::matter()
{
    // Created on first use and owned by the field, since setValidator takes no ownership. Each
    // number configuration goes through here, so they share one validator and the last one called
    // decides.
    if (!m_matter) {
        m_matter = new OnlyNumberFormatter(this);
        m_matter->minimumFractionDigits = 0;
        setValidator(m_matter);
    }
    return m_matter;
}

void WQTextField::onlyNumberConfig() { matter()->canFloat = false; }

void WQTextField::onlyFolatConfig()
{
    matter()->maximumFractionDigits = 5;
    matter()->canFloat = true;
}

void WQTextField::onlyFolatConfigWithLength(int length)
{
    // A negative length counts as 0 digits.
    matter()->maximumFractionDigits = std::max(0, length);
    matter()->canFloat = true;
}

bool WQTextField::stringIsNumber(const QString& text)
{
    // Accepts "1.", ".5" and "-2e3", but neither "." nor "1e", as a digit is required in the
    // number and in an exponent.
    static const QRegularExpression number(QStringLiteral(R"(\A\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?\s*\z)"));
    return number.match(text).hasMatch();
}

QString WQTextField::numericStringFromString(const QString& text)
{
    // Drops characters from the end until the rest is a number: "12.5abc" gives "12.5", "1e" gives
    // "1", and "abc" ends empty.
    QString s = text;
    while (!s.isEmpty() && !stringIsNumber(s)) s.chop(1);
    return s;
}

void WQTextField::mousePressEvent(QMouseEvent* event)
{
    // While editing, the press belongs to the editor.
    if (!hasFocus()) m_tapStartedEditing = true;
    if (!hasFocus() && tapTxfAction) {
        // The callback may delete the field, so the guard is checked before the base handler runs.
        QPointer<WQTextField> self(this);
        tapTxfAction(this);
        if (!self) return;
    }
    QLineEdit::mousePressEvent(event);
}

void WQTextField::focusInEvent(QFocusEvent* event)
{
    // A press into an active window gives the field the keyboard before the field sees the press,
    // which then finds it editing: the tap is told here instead.
    const bool tapped = event->reason() == Qt::MouseFocusReason && tapTxfAction;
    if (event->reason() == Qt::MouseFocusReason) m_tapStartedEditing = true;
    QPointer<WQTextField> self(this);
    QLineEdit::focusInEvent(event);
    if (tapped && self) tapTxfAction(this);
}

void WQTextField::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    const bool started = m_tapStartedEditing;
    m_tapStartedEditing = false;
    // The base handler has already run, so a selection made by dragging is seen here and kept. The
    // mark was cleared above, so a later click while editing does not select the whole text again.
    if (started && selectsAllOnTap && event->button() == Qt::LeftButton && !hasSelectedText()) selectAll();
}
