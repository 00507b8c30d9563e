#pragma once
#include "ui/LTBaseView.h"

#include <QColor>
#include <functional>

class LoginLineEdit;
class QLabel;
class QPushButton;

// The bordered input box of the login window: an icon on the left, a plain and a secure inner field
// kept in step, a clear button and, by type, an eye that shows or hides a password or a number button.
// Types: 0 e-mail, 1 password, 2 phone, 3 number. Reports clicks, edits and Return to its owner.
class LoginField final : public LTBaseView {
    Q_OBJECT
public:
    explicit LoginField(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double kFieldH = 16.5;

    quint64 fieldType() const { return m_fieldType; }
    void setFieldType(quint64 type);
    QString stringValue() const;
    void setStringValue(const QString& value);
    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString& text);
    void setPlaceholderColor(const QColor& color);
    void showError(bool isError);
    bool isShowingError() const { return m_error; }
    // The owner's border colour (focus frame, error); invalid: the box's own colours.
    void setFrameColor(const QColor& color);
    void becomeFirstResponder1();
    bool openEye() const { return m_openEye; }
    void eyeAction();
    void clearAction();

    // Whether the box shows its own clear button while editing (an owner with its own turns it off).
    bool showsClearButton = true;

    // The box or one of its inner fields was clicked.
    std::function<void(LoginField*)> tapTxfAction;
    // After each edit: kind 1 (the text changed) and the edited field's text.
    std::function<void(int, const QString&)> editBlock;
    // After any change of the text, typed or set by the program.
    std::function<void()> textChangedAction;
    // Return without Shift in an inner field.
    std::function<void()> enterAction;

    LoginLineEdit* field() const { return m_field; }
    LoginLineEdit* fieldPass() const { return m_fieldPass; }
    QPushButton* clearBtn() const { return m_clearBtn; }
    QPushButton* eyeBtn() const { return m_eyeBtn; }
    QPushButton* numBtn() const { return m_numBtn; }
    QLabel* tipIV() const { return m_tipIV; }
    QString tipImageName() const { return m_tipImage; }
    QColor borderColor() const;
    QColor bgColor() const { return m_bgColor; }

    void changeThemeColor() override;
    void changeLanguage() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createView();
    void setupInner(LoginLineEdit* edit);
    void refreshEyeImage();
    void applyFieldStyle();

    double m_vw = 0;
    double m_vh = 0;
    QColor m_bgColor;
    QColor m_errorColor;
    QColor m_borderColor;
    QColor m_placeholderColor;
    QColor m_frameColor;
    bool m_openEye = false;
    bool m_error = false;
    QString m_placeholder;
    quint64 m_fieldType = 0;
    QString m_tipImage;
    QLabel* m_tipIV = nullptr;
    LoginLineEdit* m_field = nullptr;
    LoginLineEdit* m_fieldPass = nullptr;
    QPushButton* m_clearBtn = nullptr;
    QPushButton* m_eyeBtn = nullptr;
    QPushButton* m_numBtn = nullptr;
};
