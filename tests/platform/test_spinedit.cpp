/*
 * Types into, clicks and sets a SpinEdit as a user and a caller would, then compares its text, its
 * value and the number of changed signals. The behaviour pinned down is that typed text stands
 * unaltered while the field has focus, value() interprets it, and the limits are applied on
 * setValue(), on stepping and on leaving the field. Tests that need real focus build a Form and
 * must see ready() succeed before sending keys.
 */
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTest>

#include "platform/spinedit.h"
#include "tests/support/testsupport.h"

using platform::SpinEdit;

namespace {

// A field beside another focusable control in a shown window, so that the
// focus can really leave it.
struct Form {
    // Declared first because the two children below are constructed with its address; as their
    // parent it also deletes them.
    QWidget window;
    SpinEdit* spin = new SpinEdit(&window);
    QLineEdit* other = new QLineEdit(&window);

    Form(int min, int max, int initial) {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(spin);
        layout->addWidget(other);
        // The range goes before the value, since setValue() clamps to the limits in force.
        spin->setRange(min, max);
        spin->setValue(initial);
        window.show();
        window.activateWindow();
    }
    // Showing and activating a window is asynchronous, and setFocus() gives real keyboard focus
    // only in an active window.
    bool ready() { return QTest::qWaitForWindowActive(&window); }
    // Selecting all makes the first key replace the old text. Empty text needs Backspace, since
    // sending no keys would leave the old content in place.
    void typeText(const QString& text) {
        spin->setFocus();
        spin->selectAll();
        if (text.isEmpty())
            QTest::keyClick(spin, Qt::Key_Backspace);
        else
            QTest::keyClicks(spin, text);
    }
};

}  // namespace

class TestSpinEdit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }
    void typedTextStandsAndGivesTheValue_data();
    void typedTextStandsAndGivesTheValue();
    void setValueClamps_data();
    void setValueClamps();
    void leavingTheFieldClamps_data();
    void leavingTheFieldClamps();
    void arrowsAndKeysStepByOne();
    void changedOnEveryTextChange();
};

void TestSpinEdit::typedTextStandsAndGivesTheValue_data() {
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");

    QTest::newRow("number in range") << 0 << 1000000 << QStringLiteral("250") << 250;
    // value() does not clamp what is being typed: -5 comes back as -5 although the lower limit is
    // 0.
    QTest::newRow("negative while typing") << 0 << 1000000 << QStringLiteral("-5") << -5;
    QTest::newRow("above the limit while typing") << 1 << 12 << QStringLiteral("250") << 250;
    // From here on the text is no usable number, and value() falls back to the lower limit, such
    // as 1500 for "abc".
    QTest::newRow("robustness: lone minus") << 0 << 1000000 << QStringLiteral("-") << 0;
    QTest::newRow("robustness: letters") << 1500 << 9999 << QStringLiteral("abc") << 1500;
    QTest::newRow("robustness: beyond a 32-bit integer")
        << 0 << 1000000 << QStringLiteral("99999999999") << 0;
    QTest::newRow("robustness: empty") << 1 << 31 << QString() << 1;
    // The leading digits are not used on their own: the value is 1, not 12.
    QTest::newRow("robustness: digits then letters") << 1 << 31 << QStringLiteral("12a") << 1;
}

void TestSpinEdit::typedTextStandsAndGivesTheValue() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, typed);
    QFETCH(int, value);
    Form form(min, max, min);
    QVERIFY(form.ready());
    form.typeText(typed);
    QCOMPARE(form.spin->text(), typed);
    QCOMPARE(form.spin->value(), value);
}

void TestSpinEdit::setValueClamps_data() {
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("text");
    QTest::newRow("inside") << 7 << QStringLiteral("7");
    QTest::newRow("below the lower limit") << -3 << QStringLiteral("1");
    QTest::newRow("above the upper limit") << 13 << QStringLiteral("12");
    // The smallest int checks that clamping still works at the edge of the type.
    QTest::newRow("extreme") << std::numeric_limits<int>::min() << QStringLiteral("1");
}

void TestSpinEdit::setValueClamps() {
    QFETCH(int, set);
    QFETCH(QString, text);
    SpinEdit spin;
    spin.setRange(1, 12);
    spin.setValue(set);
    QCOMPARE(spin.text(), text);
    QCOMPARE(spin.value(), text.toInt());
}

// Only a number outside the limits is rewritten on leaving; text that is no number is left as
// typed.
void TestSpinEdit::leavingTheFieldClamps_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("changes");  // text changes caused by leaving
    QTest::newRow("below the limit") << QStringLiteral("-5") << QStringLiteral("0") << 1;
    QTest::newRow("above the limit") << QStringLiteral("2000000") << QStringLiteral("1000000") << 1;
    QTest::newRow("inside the limits") << QStringLiteral("42") << QStringLiteral("42") << 0;
    QTest::newRow("not a number stays") << QStringLiteral("-") << QStringLiteral("-") << 0;
    QTest::newRow("empty stays") << QString() << QString() << 0;
}

void TestSpinEdit::leavingTheFieldClamps() {
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(int, changes);
    Form form(0, 1000000, 0);
    QVERIFY(form.ready());
    form.typeText(typed);
    QCOMPARE(form.spin->text(), typed);
    // Created after the typing, so it counts only what leaving the field causes.
    QSignalSpy spy(form.spin, &SpinEdit::changed);
    form.other->setFocus();
    // Waits for the focus to arrive at the other field before the text is judged.
    QTRY_VERIFY(form.other->hasFocus());
    QCOMPARE(form.spin->text(), after);
    QCOMPARE(spy.count(), changes);
}

void TestSpinEdit::arrowsAndKeysStepByOne() {
    // Starting at 11 puts the limit one step away: Up gives 12, the second Up changes nothing, and
    // two Downs give 10.
    Form form(1, 12, 11);
    QVERIFY(form.ready());
    form.spin->setFocus();
    QTest::keyClick(form.spin, Qt::Key_Up);
    QCOMPARE(form.spin->text(), QStringLiteral("12"));
    QTest::keyClick(form.spin, Qt::Key_Up);  // stays at the upper limit
    QCOMPARE(form.spin->text(), QStringLiteral("12"));
    QTest::keyClick(form.spin, Qt::Key_Down);
    QTest::keyClick(form.spin, Qt::Key_Down);
    QCOMPARE(form.spin->text(), QStringLiteral("10"));

    // The arrow buttons, clicked with the mouse.
    QStyleOptionSpinBox option;
    // The button rectangles are asked of the widget's own style, so the clicks land on the arrows
    // whatever style is in use.
    option.initFrom(form.spin);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = true;
    const QRect up = form.spin->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                        QStyle::SC_SpinBoxUp, form.spin);
    const QRect down = form.spin->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                          QStyle::SC_SpinBoxDown, form.spin);
    QTest::mouseClick(form.spin, Qt::LeftButton, {}, up.center());
    QCOMPARE(form.spin->text(), QStringLiteral("11"));
    QTest::mouseClick(form.spin, Qt::LeftButton, {}, down.center());
    QTest::mouseClick(form.spin, Qt::LeftButton, {}, down.center());
    QCOMPARE(form.spin->text(), QStringLiteral("9"));

    // Stepping from text that is not a number starts at the lower limit;
    // from a value outside the limits it lands inside them.
    form.typeText(QStringLiteral("x"));
    // "x" counts as the lower limit 1, so one step up gives 2.
    QTest::keyClick(form.spin, Qt::Key_Up);
    QCOMPARE(form.spin->text(), QStringLiteral("2"));
    form.typeText(QStringLiteral("-5"));
    // One step up from -5 is -4, which is then clamped to 1. Clamping before the step would give
    // 2.
    QTest::keyClick(form.spin, Qt::Key_Up);
    QCOMPARE(form.spin->text(), QStringLiteral("1"));
}

void TestSpinEdit::changedOnEveryTextChange() {
    Form form(0, 1000000, 0);
    QVERIFY(form.ready());
    // One spy runs through the whole test, so the expected counts are running totals.
    QSignalSpy spy(form.spin, &SpinEdit::changed);
    form.typeText(QStringLiteral("-5"));  // replaces the selected "0", then adds "5"
    QCOMPARE(spy.count(), 2);
    // Shortens "-5" to "-", which is a text change although it leaves no number.
    QTest::keyClick(form.spin, Qt::Key_Backspace);
    QCOMPARE(spy.count(), 3);
    QTest::keyClick(form.spin, Qt::Key_Up);  // "-" counts as 0, steps to 1
    QCOMPARE(form.spin->text(), QStringLiteral("1"));
    QCOMPARE(spy.count(), 4);
    form.spin->setValue(70);
    QCOMPARE(spy.count(), 5);
    form.spin->setValue(70);  // same text: no change
    QCOMPARE(spy.count(), 5);
    form.typeText(QStringLiteral("-1"));
    // Taken after the typing, so that the last check isolates the single signal from clamping -1
    // to 0.
    const int before = spy.count();
    form.other->setFocus();
    QTRY_COMPARE(form.spin->text(), QStringLiteral("0"));
    QCOMPARE(spy.count(), before + 1);
}

QTEST_MAIN(TestSpinEdit)
#include "test_spinedit.moc"
