#pragma once
#include <QLineEdit>

#include <functional>

// The one-line input of the login forms: Return without Shift reports through enterAction (and then
// ends editing as usual), Shift-Return inserts a line break and sends nothing, a mouse press reports
// through tapAction before the field takes the focus.
class LoginLineEdit final : public QLineEdit {
public:
    explicit LoginLineEdit(QWidget* parent = nullptr);

    std::function<void()> enterAction;
    std::function<void()> tapAction;
    std::function<void()> focusInAction;
    std::function<void()> focusOutAction;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
