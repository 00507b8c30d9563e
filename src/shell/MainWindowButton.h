#pragma once
#include <QAbstractButton>

// One of the main window's own close, minimise and zoom buttons in its top bar: a 12-point disc in
// the button's colour that shows its symbol while the pointer is over the group.
class MainWindowButton final : public QAbstractButton {
    Q_OBJECT
public:
    enum Kind { Close, Minimise, Zoom };
    MainWindowButton(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    void setShowSymbol(bool show);
    QSize sizeHint() const override { return QSize(12, 12); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Kind m_kind;
    bool m_symbol = false;
};
