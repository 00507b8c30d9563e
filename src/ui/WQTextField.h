#pragma once
#include "ui/LTFontFit.h"
#include "ui/VerticalTextFieldCell.h"

#include <QLineEdit>
#include <QPointer>
#include <QRectF>

#include <functional>

class OnlyNumberFormatter;

// The general single-line input: text margins, a view at each end, a font that shrinks so that a
// text set by the program fits, digit-only or decimal-only typing, and a callback on a mouse press
// when the field is not being edited.
class WQTextField : public QLineEdit {
    Q_OBJECT
public:
    explicit WQTextField(const QRectF& frame, QWidget* parent = nullptr);

    bool adjustsFontSizeToFitWidth = false;
    bool canZeroStart = false;  // stored only
    double minH = 0;
    VerticalTextFieldCell customCell;
    std::function<void(WQTextField*)> tapTxfAction;
    // A click that starts editing selects the whole text (unless it drags a selection of its own),
    // so what is typed next replaces it.
    bool selectsAllOnTap = false;

    // An empty or blank text shows as empty; with fitting on, the font is fitted first, and in the
    // fitting's error state a longer text than the last fitted one shows that one.
    void setText(const QString& text);

    double leftMar() const { return customCell.leftMar; }
    double rightMar() const { return customCell.rightMar; }
    void setLeftMar(double m);
    void setRightMar(double m);
    QWidget* leftView() const { return m_leftView; }
    QWidget* rightView() const { return m_rightView; }
    // Placed once at the end; the margin becomes the view's width rounded up.
    void setLeftView(QWidget* view);
    void setRightView(QWidget* view);

    double maxFS() const { return m_fit.maxFS; }
    void setMaxFS(double size);
    double curfs() const { return m_fit.curfs; }
    bool errorStatus() const { return m_fit.errorStatus; }
    const QString& lastStr() const { return m_fit.lastStr; }
    double maxW() const { return m_fit.maxW; }
    void adjustFont(const QString& text);
    void resetFont(const QString& text);

    void configBgColor(const QColor& color);
    void setTextColor(const QColor& color);

    OnlyNumberFormatter* matter();
    void onlyNumberConfig();
    void onlyFolatConfig();
    // Decimals with at most `length` digits after the point.
    void onlyFolatConfigWithLength(int length);

    // One decimal number (sign, point, exponent; blanks around allowed) and nothing else.
    static bool stringIsNumber(const QString& text);
    // The longest leading part that is a number; empty when none.
    static QString numericStringFromString(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyMargins();

    bool m_tapStartedEditing = false;

    LTFontFit m_fit;
    QPointer<QWidget> m_leftView;
    QPointer<QWidget> m_rightView;
    OnlyNumberFormatter* m_matter = nullptr;
};
