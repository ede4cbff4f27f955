// SPDX-License-Identifier: GPL-3.0-or-later
// The checklist in each language the program speaks: the syllables its adaptation of Flesch
// counts, the score of short texts, and which sentences are passive or linked to the last,
// every figure and answer worked out by hand.

#include "Checklist.h"
#include "LanguageData.h"
#include "LanguageReadability.h"
#include "Readability.h"

#include <QtTest>

// Feeds hand-worked examples in German, French, Spanish and Portuguese to the readability and
// checklist code and compares the answers. Qt Test pairs each slot with the one named after it
// plus _data: the data slot builds a table, then the test slot runs once per row and fetches the
// columns by name. The three pairs build on one another in scope, from the syllables of one word,
// through the counts and Flesch score of a short text, to the passive and transition flags of one
// sentence. No state is kept in the class, so rows are independent of each other.
class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void syllables_data() {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("syllables");
        // Values must be streamed in the order the columns were added and with their exact types,
        // hence the cast of the enum to int. Words go through fromUtf8 because many carry accents,
        // and the row name is what a failure report shows.
        const auto row = [](SyllableRule rule, const char *name, const char *word, int n) {
            QTest::newRow(name) << int(rule) << QString::fromUtf8(word) << n;
        };
        using R = SyllableRule;
        // German: diphthongs and long vowels written twice are one, ea is two, qu's u none.
        row(R::German, "de Bundesregierung", "Bundesregierung", 5);
        row(R::German, "de Feuer", "Feuer", 2);
        row(R::German, "de Bäume", "Bäume", 2);
        row(R::German, "de Quelle", "Quelle", 2);
        // Th-e-a-ter: were ea read as one vowel sound, this would give 2.
        row(R::German, "de Theater", "Theater", 3);
        // In-for-ma-ti-o-nen: the i and o of -tion are counted apart, unlike the ie in
        // Bundesregierung, which is one.
        row(R::German, "de Informationen", "Informationen", 6);
        // The hyphen does not end the word: E gives one and ai, a diphthong, the second.
        row(R::German, "de E-Mail", "E-Mail", 2);
        // With no vowel at all the count is still 1, so a word adds at least one syllable to a
        // text.
        row(R::German, "de no vowel", "Hmm", 1);
        // French: the final e and es silent unless nothing is left, diaeresis and é part.
        row(R::French, "fr oiseau", "oiseau", 2);
        // The diaeresis splits a pair that would otherwise be one sound, giving na-ïf.
        row(R::French, "fr naïf", "naïf", 2);
        row(R::French, "fr réalité", "réalité", 4);
        // Each é stands alone and the last e is silent: cré-é(e) makes 2, not 1 or 3.
        row(R::French, "fr créée", "créée", 2);
        row(R::French, "fr guerre", "guerre", 1);
        row(R::French, "fr quatre", "quatre", 1);
        // Only a bare final e or es is silent, so the -er here still counts: pa-yer.
        row(R::French, "fr payer", "payer", 2);
        row(R::French, "fr les", "les", 1);
        row(R::French, "fr histoire", "histoire", 2);
        row(R::French, "fr musique", "musique", 2);
        // The silent final e would leave nothing to count here, so it is kept; les above is the
        // same case with es.
        row(R::French, "fr le", "le", 1);
        // Spanish: strong vowels part, a weak one joins, accented í and ú are strong.
        row(R::Spanish, "es país", "país", 2);
        // The accent makes the í strong, so it parts from the a: dí-a. Without that rule ía would
        // join into one syllable.
        row(R::Spanish, "es día", "día", 2);
        row(R::Spanish, "es ciudad", "ciudad", 2);
        // A-e-ro-puer-to: a and e are both strong and part, while the weak u joins the e after it.
        row(R::Spanish, "es aeropuerto", "aeropuerto", 5);
        row(R::Spanish, "es guerra", "guerra", 2);
        // Pin-güi-no: the ü is sounded, but as a weak vowel it joins the i, so the count stays at
        // 3.
        row(R::Spanish, "es pingüino", "pingüino", 3);
        row(R::Spanish, "es hoy", "hoy", 1);
        row(R::Spanish, "es y", "y", 1);
        row(R::Spanish, "es yo", "yo", 1);
        // Portuguese: the same, and the nasal diphthongs.
        row(R::Portuguese, "pt não", "não", 1);
        // In ãe, as in the ão and õe beside it, two vowels that would otherwise part are held
        // together as one nasal sound.
        row(R::Portuguese, "pt mãe", "mãe", 1);
        row(R::Portuguese, "pt põe", "põe", 1);
        row(R::Portuguese, "pt saudade", "saudade", 3);
        row(R::Portuguese, "pt leitura", "leitura", 3);
        row(R::Portuguese, "pt que", "que", 1);
        row(R::Portuguese, "pt difícil", "difícil", 3);
        // Po-e-ta: the control for the nasal pairs above, since a plain o and e do part.
        row(R::Portuguese, "pt poeta", "poeta", 3);
    }
    void syllables() {
        QFETCH(int, rule);
        QFETCH(QString, word);
        QFETCH(int, syllables);
        // The rule travels through the table as an int and is turned back into the enum here.
        QCOMPARE(Syllables(word, SyllableRule(rule)), syllables);
    }

    // Each language's Flesch on a short text of it, words, sentences, syllables and score
    // counted by hand.
    void flesch_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("sentences");
        QTest::addColumn<int>("syllables");
        QTest::addColumn<double>("score");
        // The counts are listed beside the score so that a failing row shows whether the counting
        // or the formula is off.
        const auto row = [](const char *name, const char *language, const char *text, int words,
                            int sentences, int syllables, double score) {
            QTest::newRow(name) << QString::fromLatin1(language) << QString::fromUtf8(text) << words
                                << sentences << syllables << score;
        };
        // 1+1+1+1, 1+2+1: 180 - 3.5 - 58.5 * 8/7
        row("German, short", "de", "Der Hund läuft schnell. Die Katze schläft.", 7, 2, 8,
            109.642857);
        // 1+5+4+4+4+6: 180 - 6 - 58.5 * 4
        row("German, long words", "de",
            "Die Bundesregierung veröffentlicht regelmäßig umfangreiche Informationen.", 6, 1, 24,
            -60.0);
        // 1+1+1, 1+2+2+1+2+2: 207 - 1.015 * 4.5 - 73.6 * 13/9
        row("French", "fr", "Le chat dort. Les enfants lisent une histoire facile.", 9, 2, 13,
            96.121389);
        // 1+2+2, 1+2+2+1+5+2, P = 200: 206.84 - 0.60 * 200 - 1.02 * 4.5
        row("Spanish", "es", "El perro come. La ciudad tiene un aeropuerto nuevo.", 9, 2, 18,
            82.25);
        // 1+2+2, 1+3+1+1+3: 206.835 - 1.015 * 4 - 84.6 * 1.75 + 42
        row("Portuguese", "pt_BR", "O gato dorme. A leitura não é difícil.", 8, 2, 14, 96.725);
        // Empty text must give zero counts and a score of exactly 0, although the formulas divide
        // by words and sentences. German's constant of 180 must not come through either.
        row("no sentence", "de", "", 0, 0, 0, 0.0);
    }
    void flesch() {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(int, words);
        QFETCH(int, sentences);
        QFETCH(int, syllables);
        QFETCH(double, score);
        const LanguageData *data = LanguageData::For(language);
        // A failed check returns from the slot, so data is not dereferenced below when the
        // language is not found.
        QVERIFY(data && data->hasFlesch());
        const TextFigures f = MeasureText(text, data);
        // QCOMPARE wants both sides of the same type, so the int columns are widened to that of
        // the counts.
        QCOMPARE(f.words, std::uint64_t(words));
        QCOMPARE(f.sentences, std::uint64_t(sentences));
        QCOMPARE(f.syllables, std::uint64_t(syllables));
        // The expected scores are rounded to six decimals, so they are compared within 1e-4. The
        // score is not held to 0 to 100: the rows expect both 109.64 and -60.
        QVERIFY2(qAbs(AdaptedFlesch(data->fleschAdaptation(), f.words, f.sentences, f.syllables) -
                      score) < 1e-4,
                 qPrintable(QString::number(
                     AdaptedFlesch(data->fleschAdaptation(), f.words, f.sentences, f.syllables))));
    }

    // Sentences of each language, passive or not and linked to the last one or not, judged by
    // hand.
    void sentences_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<bool>("passive");
        QTest::addColumn<bool>("transition");
        struct Row {
            const char *sentence;
            bool passive;
            bool transition;
        };
        // The language and sentence together form the row name, which keeps names apart and lets
        // one sentence be picked out in a failure.
        const auto rows = [](const char *language, std::initializer_list<Row> list) {
            for (const Row &r : list)
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(
                    QLatin1String(language), QString::fromUtf8(r.sentence))))
                    << QString::fromLatin1(language) << QString::fromUtf8(r.sentence) << r.passive
                    << r.transition;
        };
        // Wird with a participle is passive, but with an infinitive (gehen), an adjective (besser)
        // or a noun it is not, and neither is the perfect with haben or sein. Participles come
        // with ge- in front, inside (angeboten) or absent (verkauft, optimiert). Dann and aber
        // link only at the start, while außerdem also counts further in.
        rows("de", {
                       {"Der Bericht wird vom Team geschrieben.", true, false},
                       {"Das Team schreibt den Bericht.", false, false},
                       {"Die Bohnen wurden gestern geröstet.", true, false},
                       {"Der Text wird optimiert.", true, false},
                       {"Die Ware wird heute verkauft.", true, false},
                       {"Das Angebot wird morgen angeboten.", true, false},
                       {"Der Kaffee muss kühl gelagert werden.", true, false},
                       {"Wir wissen, dass der Text gelesen wird.", true, false},
                       {"Er wird morgen gehen.", false, false},
                       {"Sie werden bestimmt kommen.", false, false},
                       {"Das Wetter wird besser.", false, false},
                       {"Es wird ein großes Geschäft.", false, false},
                       {"Die gekauften Bohnen werden schnell alt.", false, false},
                       {"Wir haben den Bericht gelesen.", false, false},
                       {"Der Preis ist gestiegen.", false, false},
                       {"Deshalb lohnt sich ein Blick.", false, true},
                       {"Der Kaffee ist außerdem frisch.", false, true},
                       {"Dann gingen wir nach Hause.", false, true},
                       {"Wenn es dann regnet, bleiben wir.", false, false},
                       {"Zum Beispiel hilft eine Liste.", false, true},
                       {"Das Beispiel hilft.", false, false},
                       {"Das heißt, wir warten.", false, true},
                       {"Er heißt Max.", false, false},
                       {"Im Gegensatz dazu ist Tee mild.", false, true},
                       {"Aber der Preis stieg.", false, true},
                       {"Das ist aber schön.", false, false},
                   });
        // Être with a participle is passive, even with ne, pas or an adverb between, but partir,
        // venir and arriver form their active past the same way and must stay false. Alors links
        // only as an opener, cependant also at the end. The last row sets both flags, showing that
        // they are judged independently.
        rows("fr", {
                       {"Le rapport est écrit par l'équipe.", true, false},
                       {"L'équipe écrit le rapport.", false, false},
                       {"Le café est souvent mal conservé.", true, false},
                       {"Le site a été mis à jour.", true, false},
                       {"Les fichiers ne sont pas supprimés.", true, false},
                       {"Le produit n'est jamais vendu.", true, false},
                       {"Elle est partie hier.", false, false},
                       {"Ils sont venus ensemble.", false, false},
                       {"Elle est arrivée tard.", false, false},
                       {"Le café est bon.", false, false},
                       {"La réunion est lundi.", false, false},
                       {"Nous avons fini le travail.", false, false},
                       {"Cependant, le prix augmente.", false, true},
                       {"Le prix augmente, cependant.", false, true},
                       {"Alors nous sommes partis.", false, true},
                       {"Il était alors jeune.", false, false},
                       {"Par exemple, utilisez une liste.", false, true},
                       {"C'est pourquoi il faut choisir.", false, true},
                       {"De plus, le café est frais.", false, true},
                       {"Il y a plus de café.", false, false},
                       {"C'est-à-dire, nous attendons.", false, true},
                       {"Tout d'abord, ouvrez le fichier.", false, true},
                       {"Le fichier est d'abord ouvert.", true, true},
                   });
        // Passives come with ser or with se and a verb, but se llama and se lo dije are not
        // passive. Rápido and mercado end like participles without being any, and estar with
        // cansada describes a state. Luego links when it opens the sentence, not in hasta luego.
        rows("es", {
                       {"El informe fue escrito por el equipo.", true, false},
                       {"El equipo escribió el informe.", false, false},
                       {"La casa fue construida en 1990.", true, false},
                       {"El producto es vendido en todo el país.", true, false},
                       {"Los datos han sido analizados.", true, false},
                       {"El libro no fue leído.", true, false},
                       {"Se venden casas.", true, false},
                       {"Se publicó el informe.", true, false},
                       {"Se llama Ana.", false, false},
                       {"Se lo dije ayer.", false, false},
                       {"El café es rápido.", false, false},
                       {"Es un buen mercado.", false, false},
                       {"Ella está cansada.", false, false},
                       {"El proyecto es importante.", false, false},
                       {"Sin embargo, el precio subió.", false, true},
                       {"Por ejemplo, use una lista.", false, true},
                       {"Luego nos fuimos.", false, true},
                       {"Hasta luego amigo.", false, false},
                       {"Además, el café es fresco.", false, true},
                       {"Es decir, esperamos.", false, true},
                       {"Me gusta decir la verdad.", false, false},
                   });
        // Besides regular participles, the short form paga must be known. Têm comprado has a
        // participle but an active auxiliary, so it is false. Então links as the opener and not
        // after até.
        rows("pt_BR", {
                          {"O relatório foi escrito pela equipe.", true, false},
                          {"A equipe escreveu o relatório.", false, false},
                          {"O produto é vendido em todo o país.", true, false},
                          {"Os dados foram analisados ontem.", true, false},
                          {"A casa foi construída em 1990.", true, false},
                          {"O texto não foi revisado.", true, false},
                          {"A conta foi paga.", true, false},
                          {"O café é rápido.", false, false},
                          {"É um bom mercado.", false, false},
                          {"Ela está cansada.", false, false},
                          {"O projeto é importante.", false, false},
                          {"Eles têm comprado muito.", false, false},
                          {"No entanto, o preço subiu.", false, true},
                          {"Por exemplo, use uma lista.", false, true},
                          {"Então saímos.", false, true},
                          {"Até então nada mudou.", false, false},
                          {"Além disso, o café é fresco.", false, true},
                          {"Ou seja, esperamos.", false, true},
                          {"O café está fresco.", false, false},
                      });
    }
    void sentences() {
        QFETCH(QString, language);
        QFETCH(QString, sentence);
        QFETCH(bool, passive);
        QFETCH(bool, transition);
        const ParagraphFacts f = factsOf(sentence, MakeCheckContext(language, u""));
        // Each row must be read as exactly one sentence. This also stops the slot before front()
        // is called on an empty list.
        QCOMPARE(f.sentences.size(), 1);
        QCOMPARE(f.sentences.front().passive, passive);
        QCOMPARE(f.sentences.front().transition, transition);
    }
};

// Runs the slots without creating an application object, so the code tested here must not depend
// on one. The moc file is included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_APPLESS_MAIN(TestLanguages)
#include "tst_languages.moc"
