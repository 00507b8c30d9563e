#pragma once
#include "ui/LTBaseView.h"

#include <functional>

class LTPushButton;

// A tiny stepper: an up button over a down button. It knows no value; it only reports the click.
class UpDownView final : public LTBaseView {
    Q_OBJECT
public:
    explicit UpDownView(const QRectF& frame, QWidget* parent = nullptr);

    bool isEnable() const { return m_isEnable; }
    void setIsEnable(bool enable);
    bool isUpEnable() const { return m_isUpEnable; }
    void setIsUpEnable(bool enable);
    bool isDownEnable() const { return m_isDownEnable; }
    void setIsDownEnable(bool enable);
    bool isError() const { return m_isError; }
    void setIsError(bool error);

    std::function<void(bool up)> upDownAction;
    LTPushButton* upBtn = nullptr;
    LTPushButton* downBtn = nullptr;

    void reloadUpdownImg();
    void btnAction(QWidget* sender);
    void changeThemeColor() override;

private:
    void configUpImg();
    void configDownImg();

    bool m_isEnable = true;
    bool m_isUpEnable = false;
    bool m_isDownEnable = false;
    bool m_isError = false;
};
