#pragma once
#include <QColor>
#include <QListView>

// A collection view that carries a background colour for its owner; it does not paint it itself.
class LTBaseCoView : public QListView {
    Q_OBJECT
public:
    explicit LTBaseCoView(QWidget* parent = nullptr);

    QColor bgColor;
};
