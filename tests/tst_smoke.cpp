/*
 * A single check: CountWords must find two words in "a b".
 */
#include "TestSupport.h"
#include "WordCounter.h"

class TestSmoke : public QObject {
    Q_OBJECT
private slots:
    void counts() { QCOMPARE(CountWords(QStringView(u"a b")), 2u); }
};
QTEST_MAIN(TestSmoke)
#include "tst_smoke.moc"
