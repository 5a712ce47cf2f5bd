#pragma once

#include <QStatusBar>
#include <QVector>
#include <initializer_list>

class QLabel;

namespace platform {

// A status bar of fixed-width text panels with a size grip at its right end.
// Assistive technology reads a panel's text as its name; its place ("Status
// panel 1 of 7") is the description.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    StatusBar(std::initializer_list<int> panelWidths, QWidget* parent = nullptr);
    int panelCount() const { return int(panels_.size()); }
    QString panelText(int index) const;
    void setPanelText(int index, const QString& text);

private:
    QVector<QLabel*> panels_;
};

}  // namespace platform
