#pragma once
#include <QValidator>

// The keystroke filter of the number fields, asked before every change with the whole text the
// change would give. Digits only; or, with canFloat, a decimal number with one point, at most
// maximumFractionDigits after it, and no leading zero but in "0.".
class OnlyNumberFormatter : public QValidator {
    Q_OBJECT
public:
    explicit OnlyNumberFormatter(QObject* parent = nullptr);

    bool canFloat = false;
    int maximumFractionDigits = 0;
    int minimumFractionDigits = 0;

    bool isPartialStringValid(const QString& candidate) const;
    State validate(QString& input, int& pos) const override;
};
