#pragma once
#include "ui/LTBaseView.h"

#include <QPointer>

#include <functional>

class ChooseCodeView1;
class WQLabel;

// The product row at the top of the order forms: the product's name and, on a click, the product
// chooser as a drop-down under the row (in the row's parent). A pick sets the row's code and tells
// the owner; the owner loads the product and sets the name. Type 6 is fixed to its product.
class MarketCodeView final : public LTBaseView {
    Q_OBJECT
public:
    explicit MarketCodeView(const QRectF& frame, QWidget* parent = nullptr);

    const QString& name() const { return m_name; }
    void setName(const QString& name);
    const QString& code() const { return m_code; }
    void setCode(const QString& code);
    const QString& limit_contracts() const { return m_limit; }
    void setLimit_contracts(const QString& codes);
    uint type() const { return m_type; }
    void setType(uint type);

    std::function<void()> chooseCodeAction;
    std::function<void()> showChooseAction;

    ChooseCodeView1* chooseCodeView();
    bool hasChooseView() const { return m_chooser != nullptr; }
    bool chooserShown() const;
    // The arrow image now shown.
    const QString& arrowName() const { return m_arrow; }

    void showMoreCode();
    void hideChooseAction();
    void resetArrow() { configArrImg(); }

    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void configArrImg();
    void reqCodeList();
    void picked();

    QString m_name, m_code, m_limit, m_arrow;
    uint m_type = 0;
    QPointer<ChooseCodeView1> m_chooser;
};
