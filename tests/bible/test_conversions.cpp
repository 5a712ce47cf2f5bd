/*
 * Checks the conversion of centimetres to feet and inches and of kilograms to pounds in two ways.
 * Tables of single values pin the displayed text, negatives and very large numbers included, and
 * two loops run through 0 to 1000000 and compare the numeric results with independent integer
 * arithmetic. Heights are cut towards zero, whereas weights round to nearest with exact halves
 * going to the even number.
 */
#include <QtTest>
#include <cmath>
#include <cstdint>

#include "bible/conversions.h"
#include "tests/support/testsupport.h"

class TestConversions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }

    // Qt Test feeds these rows to height(). Feet and inches both carry the sign: -200 cm is -78
    // whole inches, which splits into -6 feet and -6 inches.
    void height_data() {
        QTest::addColumn<qint64>("cm");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("0' 0\"");
        QTest::newRow("just under a foot") << qint64(30) << QStringLiteral("0' 11\"");
        QTest::newRow("exactly 50 inches") << qint64(127) << QStringLiteral("4' 2\"");
        QTest::newRow("180") << qint64(180) << QStringLiteral("5' 10\"");
        QTest::newRow("182") << qint64(182) << QStringLiteral("5' 11\"");
        QTest::newRow("183 carries into feet") << qint64(183) << QStringLiteral("6' 0\"");
        QTest::newRow("upper limit") << qint64(1000000) << QStringLiteral("32808' 4\"");
        QTest::newRow("typed negative") << qint64(-5) << QStringLiteral("0' -1\"");
        QTest::newRow("negative over a foot") << qint64(-183) << QStringLiteral("-6' 0\"");
        QTest::newRow("negative with inches") << qint64(-200) << QStringLiteral("-6' -6\"");
        // The result, 845466002 inches, fits 32 bits, but the product 50 * 2147483647 on the way
        // to it does not.
        QTest::newRow("beyond int range of inches")
            << qint64(2147483647) << QStringLiteral("70455500' 2\"");
    }
    void height() {
        QFETCH(qint64, cm);
        QFETCH(QString, text);
        QCOMPARE(bible::heightText(cm), text);
    }

    void weight_data() {
        QTest::addColumn<qint64>("kg");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("0");
        QTest::newRow("1 rounds down") << qint64(1) << QStringLiteral("2");
        QTest::newRow("70") << qint64(70) << QStringLiteral("154");
        // 2500 x 2.2046 is 5511.5, which goes up to the even 5512, while 7500 gives 16534.5 and
        // goes down to 16534.
        QTest::newRow("half to even, up") << qint64(2500) << QStringLiteral("5512");
        QTest::newRow("half to even, down") << qint64(7500) << QStringLiteral("16534");
        QTest::newRow("half to even at 12500") << qint64(12500) << QStringLiteral("27558");
        QTest::newRow("typed negative") << qint64(-5) << QStringLiteral("-11");
        QTest::newRow("negative half to even") << qint64(-2500) << QStringLiteral("-5512");
        QTest::newRow("upper limit") << qint64(1000000) << QStringLiteral("2204600");
        QTest::newRow("int extremes") << qint64(-2147483648LL) << QStringLiteral("-4734342450");
    }
    void weight() {
        QFETCH(qint64, kg);
        QFETCH(QString, text);
        QCOMPARE(bible::weightText(kg), text);
    }

    // Every height in the field's range against whole inches rounded down,
    // and against the floating-point form the conversion is defined by.
    void heightWholeRange() {
        for (std::int64_t v = 0; v <= 1000000; ++v) {
            const bible::FeetInches got = bible::feetInchesFromCentimetres(v);
            // Dividing by 2.54 equals multiplying by 50/127, so integers give the exact floor: 183
            // gives 9150 / 127 = 72.
            const std::int64_t n = 50 * v / 127;  // v >= 0: floor
            const double exact = double(v) / 2.54;
            const double feet = std::trunc(exact / 12);
            const double inches = std::trunc(exact - 12 * feet);
            if (got.feet != n / 12 || got.inches != n % 12 || got.feet != std::int64_t(feet) ||
                got.inches != std::int64_t(inches))
                QFAIL(qPrintable(QStringLiteral("height %1 cm gave %2' %3\"")
                                     .arg(v)
                                     .arg(got.feet)
                                     .arg(got.inches)));
        }
    }

    // Every weight in the field's range: within half a pound of v x 2.2046,
    // and an exact half lands on an even number.
    void weightWholeRange() {
        int halves = 0;
        for (std::int64_t v = 0; v <= 1000000; ++v) {
            const std::int64_t p = bible::poundsFromKilograms(v);
            const std::int64_t distance = 10000 * p - 22046 * v;  // in 1/10000 pounds
            // 22046 * v leaves a remainder of 5000 modulo 10000 exactly when v is 2500 more than a
            // multiple of 5000.
            const bool tie = v % 5000 == 2500;
            const bool ok = tie ? (distance == 5000 || distance == -5000) && p % 2 == 0
                                : distance > -5000 && distance < 5000;
            halves += tie;
            if (!ok) QFAIL(qPrintable(QStringLiteral("weight %1 kg gave %2").arg(v).arg(p)));
        }
        // One tie per 5000 values, from 2500 to 997500, proves that the even rule was really
        // exercised.
        QCOMPARE(halves, 200);
    }
};

QTEST_MAIN(TestConversions)
#include "test_conversions.moc"
