#pragma once
#include "ui/VerticalTextFieldCell.h"

#include <QLineEdit>
#include <QRectF>

#include <functional>

// A label-like field with two editing callbacks: switchBlock(true) when it is selected for
// editing, switchBlock(false) when editing ends; changeBlock with the text at every change.
class LTTextField : public QLineEdit {
    Q_OBJECT
public:
    explicit LTTextField(const QRectF& frame = QRectF(), QWidget* parent = nullptr);

    std::function<void(bool)> switchBlock;
    std::function<void(const QString&)> changeBlock;
    AdjustedVTextFieldCell cell;

    void selectText();

    static LTTextField* lt_lab();
    static LTTextField* lt_labFont(const QFont& font);

protected:
    void focusInEvent(QFocusEvent* event) override;
};
