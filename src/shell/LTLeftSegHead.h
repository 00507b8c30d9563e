#pragma once
#include "ui/LTBaseView.h"

#include <QVariantList>

// A head for the left bar's segments that holds its entries and draws nothing of them yet.
class LTLeftSegHead final : public LTBaseView {
    Q_OBJECT
public:
    explicit LTLeftSegHead(QWidget* parent = nullptr);

    QVariantList datas;

    void createView() {}
    void configDatas(const QVariantList&) {}
    void changeDatas(const QVariantList&) {}
};
