#pragma once
#include "ui/LTBaseView.h"

class LTSubBase;

// The card the result toasts share: a fixed-size body centred in its window view that removes itself
// a while after the last show. The window view holds the card; a removed card is deleted.
class LTToastBase : public LTBaseView {
    Q_OBJECT
public:
    explicit LTToastBase(QWidget* parent = nullptr);

    double def_vw = 330;
    double def_vh = 59;
    LTSubBase* continerView = nullptr;

    // Visible, centred in the superview, removal restarted: 3 s after this call.
    virtual void show();
    // Cancels the pending removal, hides the card and takes it out of its window view.
    void removeNow();

    static constexpr double kShowSeconds = 3.0;

    // Hidden card of def_vw × def_vh with the body in the colour; the default card shadow.
    void buildCard(double height, const QColor& background);

protected:
    void centreInSuperview();
    // The key of the delayed removal (the platform's selector name).
    virtual QString hideKey() const = 0;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
