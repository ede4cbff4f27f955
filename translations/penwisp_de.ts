<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
  <context>
    <name>ArticleDelivery</name>
    <message>
      <source>Export Article</source>
      <extracomment>Caption of the dialog that exports the selected article to a file</extracomment>
      <translation>Artikel exportieren</translation>
    </message>
    <message>
      <source>The list shows no article to export.</source>
      <translation>Die Liste zeigt keinen Artikel zum Exportieren.</translation>
    </message>
    <message>
      <source>Export Shown Articles</source>
      <extracomment>Caption of the dialog that picks the folder the shown articles are exported to</extracomment>
      <translation>Angezeigte Artikel exportieren</translation>
    </message>
    <message>
      <source>Replace</source>
      <extracomment>Replaces the existing files with the exported articles</extracomment>
      <translation>Ersetzen</translation>
    </message>
    <message>
      <source>Keep Both</source>
      <extracomment>Exports under new names, " (2)" and so on, leaving the existing files as they are</extracomment>
      <translation>Beide behalten</translation>
    </message>
    <message>
      <source>Exporting the articles…</source>
      <translation>Artikel werden exportiert …</translation>
    </message>
    <message>
      <source>Cancel</source>
      <extracomment>The button that stops exporting articles; the files not yet whole are dropped</extracomment>
      <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
      <source>The export was cancelled; %Ln files had been exported.</source>
      <translation>
        <numerusform>Der Export wurde abgebrochen; %Ln Datei war bereits exportiert.</numerusform>
        <numerusform>Der Export wurde abgebrochen; %Ln Dateien waren bereits exportiert.</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>ArticleFormats</name>
    <message>
      <source>Web Page</source>
      <extracomment>A kind of file an article is exported as, in the file dialog's list of types</extracomment>
      <translation>Webseite</translation>
    </message>
    <message>
      <source>Markdown</source>
      <extracomment>A kind of file an article is exported as, in the file dialog's list of types</extracomment>
      <translation>Markdown</translation>
    </message>
    <message>
      <source>OpenDocument Text</source>
      <extracomment>A kind of file an article is exported as, in the file dialog's list of types</extracomment>
      <translation>OpenDocument-Text</translation>
    </message>
    <message>
      <source>Word Document</source>
      <extracomment>A kind of file an article is exported as, in the file dialog's list of types</extracomment>
      <translation>Word-Dokument</translation>
    </message>
    <message>
      <source>Plain Text</source>
      <extracomment>A kind of file an article is exported as, in the file dialog's list of types</extracomment>
      <translation>Reiner Text</translation>
    </message>
  </context>
  <context>
    <name>ArticleLibrary</name>
    <message>
      <source>Marked “%1” as completed.</source>
      <translation>„%1“ als erledigt markiert.</translation>
    </message>
    <message>
      <source>“%1” cannot be moved to the trash. Delete it permanently?</source>
      <extracomment>%1 is the article's title</extracomment>
      <translation>„%1“ kann nicht in den Papierkorb verschoben werden. Endgültig löschen?</translation>
    </message>
    <message>
      <source>Moved “%1” to the trash.</source>
      <translation>„%1“ in den Papierkorb verschoben.</translation>
    </message>
    <message>
      <source>Deleted “%1”.</source>
      <translation>„%1“ gelöscht.</translation>
    </message>
    <message>
      <source>“%1” cannot be restored: part of it is no longer in the trash.</source>
      <extracomment>%1 is the article's title</extracomment>
      <translation>„%1“ kann nicht wiederhergestellt werden: Ein Teil davon ist nicht mehr im Papierkorb.</translation>
    </message>
  </context>
  <context>
    <name>ArticleListModel</name>
    <message>
      <source>Completed</source>
      <extracomment>Header of the article list's column of ticks.</extracomment>
      <translation>Erledigt</translation>
    </message>
    <message>
      <source>Article Title</source>
      <translation>Artikeltitel</translation>
    </message>
    <message>
      <source>Niche</source>
      <extracomment>Header of the column of the articles' niches (the market an article is for).</extracomment>
      <translation>Nische</translation>
    </message>
    <message>
      <source>WordCount</source>
      <extracomment>Header of the column of the articles' word counts.</extracomment>
      <translation>Wortanzahl</translation>
    </message>
    <message>
      <source>TaskName</source>
      <extracomment>Header of the column, kept out of sight, of the articles' file names.</extracomment>
      <translation>Dateiname</translation>
    </message>
  </context>
  <context>
    <name>AskYesNo</name>
    <message>
      <source>Confirm</source>
      <extracomment>Caption of the box that asks the writer a yes-or-no question.</extracomment>
      <translation>Bestätigen</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>&amp;Ja</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>&amp;Nein</translation>
    </message>
  </context>
  <context>
    <name>Checklist</name>
    <message>
      <source>Subheading distribution</source>
      <translation>Verteilung der Zwischenüberschriften</translation>
    </message>
    <message>
      <source>Paragraph length</source>
      <translation>Absatzlänge</translation>
    </message>
    <message>
      <source>Sentence length</source>
      <translation>Satzlänge</translation>
    </message>
    <message>
      <source>Consecutive sentences</source>
      <translation>Aufeinanderfolgende Sätze</translation>
    </message>
    <message>
      <source>Passive voice</source>
      <translation>Passiv</translation>
    </message>
    <message>
      <source>Transition words</source>
      <translation>Übergangswörter</translation>
    </message>
    <message>
      <source>Flesch Reading Ease</source>
      <translation>Flesch-Lesbarkeitsindex</translation>
    </message>
    <message>
      <source>Enough text</source>
      <extracomment>A checklist row: whether the text is long enough to be checked at all</extracomment>
      <translation>Genug Text</translation>
    </message>
    <message>
      <source>Keyphrase length</source>
      <translation>Länge der Schlüsselphrase</translation>
    </message>
    <message>
      <source>Keyphrase density</source>
      <translation>Dichte der Schlüsselphrase</translation>
    </message>
    <message>
      <source>Keyphrase in introduction</source>
      <translation>Schlüsselphrase in der Einleitung</translation>
    </message>
    <message>
      <source>Keyphrase in title</source>
      <translation>Schlüsselphrase im Titel</translation>
    </message>
    <message>
      <source>Title length</source>
      <translation>Titellänge</translation>
    </message>
    <message>
      <source>Text length</source>
      <translation>Textlänge</translation>
    </message>
    <message>
      <source>Keyphrase in subheadings</source>
      <translation>Schlüsselphrase in Zwischenüberschriften</translation>
    </message>
    <message>
      <source>Good</source>
      <extracomment>A checklist row's light as a word: nothing to change</extracomment>
      <translation>Gut</translation>
    </message>
    <message>
      <source>Improve</source>
      <extracomment>A checklist row's light as a word: worth changing</extracomment>
      <translation>Verbessern</translation>
    </message>
    <message>
      <source>Problem</source>
      <extracomment>A checklist row's light as a word: needs changing</extracomment>
      <translation>Kritisch</translation>
    </message>
    <message>
      <source>Not checked</source>
      <extracomment>A checklist row's light as a word: the check does not apply to this text</extracomment>
      <translation>Nicht geprüft</translation>
    </message>
    <message>
      <source>Not available for this language</source>
      <translation>Für diese Sprache nicht verfügbar</translation>
    </message>
    <message numerus="yes">
      <source>%n words</source>
      <translation>
        <numerusform>%n Wort</numerusform>
        <numerusform>%n Wörter</numerusform>
      </translation>
    </message>
    <message>
      <source>The density is judged from 100 words on.</source>
      <translation>Die Dichte wird ab 100 Wörtern bewertet.</translation>
    </message>
    <message>
      <source>Keyphrase density %1 %</source>
      <extracomment>%1 is the keyphrase's share of the words, in percent</extracomment>
      <translation>Dichte der Schlüsselphrase %1 %</translation>
    </message>
    <message numerus="yes">
      <source>found %n times; for %1 words, %2 to %3 is good</source>
      <translation>
        <numerusform>%n-mal gefunden; bei %1 Wörtern sind %2 bis %3 gut</numerusform>
        <numerusform>%n-mal gefunden; bei %1 Wörtern sind %2 bis %3 gut</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>found %n times; this text is too short for the phrase to be judged well</source>
      <translation>
        <numerusform>%n-mal gefunden; der Text ist zu kurz, um die Phrase gut zu bewerten</numerusform>
        <numerusform>%n-mal gefunden; der Text ist zu kurz, um die Phrase gut zu bewerten</numerusform>
      </translation>
    </message>
    <message>
      <source>Use the keyphrase more often: %1.</source>
      <translation>Verwenden Sie die Schlüsselphrase öfter: %1.</translation>
    </message>
    <message>
      <source>Well used: %1.</source>
      <translation>Gut eingesetzt: %1.</translation>
    </message>
    <message>
      <source>Use the keyphrase a little less: %1.</source>
      <translation>Verwenden Sie die Schlüsselphrase etwas seltener: %1.</translation>
    </message>
    <message>
      <source>The keyphrase is used so often it reads as stuffing: %1.</source>
      <translation>Die Schlüsselphrase kommt so oft vor, dass sie überladen wirkt: %1.</translation>
    </message>
    <message>
      <source>Not enough text to check</source>
      <translation>Zu wenig Text für eine Prüfung</translation>
    </message>
    <message numerus="yes">
      <source>No subheadings in %n words</source>
      <translation>
        <numerusform>Keine Zwischenüberschriften in %n Wort</numerusform>
        <numerusform>Keine Zwischenüberschriften in %n Wörtern</numerusform>
      </translation>
    </message>
    <message>
      <source>Break the text up with subheadings: a line starting with ## and a blank.</source>
      <translation>Gliedern Sie den Text mit Zwischenüberschriften: eine Zeile, die mit ## und einem Leerzeichen beginnt.</translation>
    </message>
    <message>
      <source>No subheadings needed</source>
      <translation>Keine Zwischenüberschriften nötig</translation>
    </message>
    <message>
      <source>The text is short enough to go without subheadings.</source>
      <translation>Der Text ist kurz genug, um ohne Zwischenüberschriften auszukommen.</translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n sections are longer than 300 words</source>
      <extracomment>%1 sections of the %n the subheadings make have more than 300 words</extracomment>
      <translation>
        <numerusform>%1 von %n Abschnitt länger als 300 Wörter</numerusform>
        <numerusform>%1 von %n Abschnitten länger als 300 Wörter</numerusform>
      </translation>
    </message>
    <message>
      <source>The subheadings are well spread.</source>
      <translation>Die Zwischenüberschriften sind gut verteilt.</translation>
    </message>
    <message numerus="yes">
      <source>Add a subheading to each section of more than 300 words (the longest has %n).</source>
      <translation>
        <numerusform>Geben Sie jedem Abschnitt über 300 Wörter eine Zwischenüberschrift (der längste hat %n Wort).</numerusform>
        <numerusform>Geben Sie jedem Abschnitt über 300 Wörter eine Zwischenüberschrift (der längste hat %n).</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n paragraphs are longer than 150 words</source>
      <extracomment>%1 of the text's %n paragraphs have more than 150 words</extracomment>
      <translation>
        <numerusform>%1 von %n Absatz länger als 150 Wörter</numerusform>
        <numerusform>%1 von %n Absätzen länger als 150 Wörter</numerusform>
      </translation>
    </message>
    <message>
      <source>The paragraphs are short enough.</source>
      <translation>Die Absätze sind kurz genug.</translation>
    </message>
    <message numerus="yes">
      <source>Split the paragraphs of more than 150 words (the longest has %n).</source>
      <translation>
        <numerusform>Teilen Sie die Absätze über 150 Wörter (der längste hat %n Wort).</numerusform>
        <numerusform>Teilen Sie die Absätze über 150 Wörter (der längste hat %n).</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n sentences are longer than 20 words</source>
      <extracomment>%1 of the text's %n sentences have more than 20 words</extracomment>
      <translation>
        <numerusform>%1 von %n Satz länger als 20 Wörter</numerusform>
        <numerusform>%1 von %n Sätzen länger als 20 Wörter</numerusform>
      </translation>
    </message>
    <message>
      <source>The sentences are short enough.</source>
      <translation>Die Sätze sind kurz genug.</translation>
    </message>
    <message>
      <source>Shorten or split sentences: no more than a quarter should pass 20 words.</source>
      <translation>Kürzen oder teilen Sie Sätze: höchstens ein Viertel sollte länger als 20 Wörter sein.</translation>
    </message>
    <message numerus="yes">
      <source>%n sentences in a row start with “%1”</source>
      <extracomment>%n sentences one after the other open with the word %1</extracomment>
      <translation>
        <numerusform>%n Satz in Folge beginnt mit „%1“</numerusform>
        <numerusform>%n Sätze in Folge beginnen mit „%1“</numerusform>
      </translation>
    </message>
    <message>
      <source>Vary how the sentences open: no three in a row should start with the same word.</source>
      <translation>Beginnen Sie die Sätze abwechslungsreicher: keine drei in Folge sollten mit demselben Wort anfangen.</translation>
    </message>
    <message>
      <source>No three sentences in a row start alike</source>
      <translation>Keine drei Sätze in Folge beginnen gleich</translation>
    </message>
    <message>
      <source>The sentences open with enough variety.</source>
      <translation>Die Sätze beginnen abwechslungsreich genug.</translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n sentences are in the passive voice</source>
      <extracomment>%1 of the text's %n sentences hold a passive construction</extracomment>
      <translation>
        <numerusform>%1 von %n Satz im Passiv</numerusform>
        <numerusform>%1 von %n Sätzen im Passiv</numerusform>
      </translation>
    </message>
    <message>
      <source>Most sentences say who does what.</source>
      <translation>Die meisten Sätze sagen, wer was tut.</translation>
    </message>
    <message>
      <source>Rewrite some passive sentences to say who does what: no more than one in ten.</source>
      <translation>Formulieren Sie einige Passivsätze so um, dass sie sagen, wer was tut: höchstens einer von zehn.</translation>
    </message>
    <message>
      <source>Transition words are judged from 200 words on.</source>
      <translation>Übergangswörter werden ab 200 Wörtern bewertet.</translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n sentences hold a transition word</source>
      <extracomment>%1 of the text's %n sentences hold a linking word such as however</extracomment>
      <translation>
        <numerusform>%1 von %n Satz mit Übergangswort</numerusform>
        <numerusform>%1 von %n Sätzen mit Übergangswort</numerusform>
      </translation>
    </message>
    <message>
      <source>The sentences are well linked.</source>
      <translation>Die Sätze sind gut verbunden.</translation>
    </message>
    <message>
      <source>Link more sentences with words such as “however”, “so” or “for example”: at least three in ten.</source>
      <translation>Verbinden Sie mehr Sätze mit Wörtern wie „jedoch“, „deshalb“ oder „zum Beispiel“: mindestens drei von zehn.</translation>
    </message>
    <message>
      <source>Flesch Reading Ease %1</source>
      <translation>Flesch-Lesbarkeitsindex %1</translation>
    </message>
    <message>
      <source>The text is easy enough to read.</source>
      <translation>Der Text ist leicht genug zu lesen.</translation>
    </message>
    <message>
      <source>Make the text easier to read: shorter sentences and shorter words.</source>
      <translation>Machen Sie den Text leichter lesbar: kürzere Sätze und kürzere Wörter.</translation>
    </message>
    <message numerus="yes">
      <source>%n characters</source>
      <translation>
        <numerusform>%n Zeichen</numerusform>
        <numerusform>%n Zeichen</numerusform>
      </translation>
    </message>
    <message>
      <source>There is text to check.</source>
      <translation>Es gibt Text zu prüfen.</translation>
    </message>
    <message>
      <source>Write at least 50 characters: until then the other checks wait.</source>
      <translation>Schreiben Sie mindestens 50 Zeichen: bis dahin warten die anderen Prüfungen.</translation>
    </message>
    <message>
      <source>No focus keyphrase</source>
      <translation>Keine Fokus-Schlüsselphrase</translation>
    </message>
    <message>
      <source>Put the phrase the article should be found for first in Keyword/Phrases.</source>
      <translation>Tragen Sie die Phrase, unter der der Artikel gefunden werden soll, als erste unter Schlüsselwörter/Phrasen ein.</translation>
    </message>
    <message numerus="yes">
      <source>Content words in the keyphrase: %n</source>
      <extracomment>Words of the focus keyphrase that carry meaning (not the, of, for …)</extracomment>
      <translation>
        <numerusform>Inhaltswörter in der Schlüsselphrase: %n</numerusform>
        <numerusform>Inhaltswörter in der Schlüsselphrase: %n</numerusform>
      </translation>
    </message>
    <message>
      <source>A keyphrase of this length is easy to aim for.</source>
      <translation>Eine Schlüsselphrase dieser Länge lässt sich gut verfolgen.</translation>
    </message>
    <message>
      <source>Shorten the keyphrase to at most four words that carry meaning.</source>
      <translation>Kürzen Sie die Schlüsselphrase auf höchstens vier Wörter mit Inhalt.</translation>
    </message>
    <message>
      <source>The keyphrase is in the first paragraph</source>
      <translation>Die Schlüsselphrase steht im ersten Absatz</translation>
    </message>
    <message>
      <source>The opening says at once what the text is about.</source>
      <translation>Der Anfang sagt gleich, worum es im Text geht.</translation>
    </message>
    <message>
      <source>The keyphrase's words are spread over the first paragraph</source>
      <translation>Die Wörter der Schlüsselphrase sind über den ersten Absatz verteilt</translation>
    </message>
    <message>
      <source>Bring the keyphrase's words together in one sentence of the first paragraph.</source>
      <translation>Bringen Sie die Wörter der Schlüsselphrase im ersten Absatz in einem Satz zusammen.</translation>
    </message>
    <message>
      <source>The keyphrase is not in the first paragraph</source>
      <translation>Die Schlüsselphrase steht nicht im ersten Absatz</translation>
    </message>
    <message>
      <source>Use the keyphrase in the first paragraph, in one sentence.</source>
      <translation>Verwenden Sie die Schlüsselphrase im ersten Absatz, in einem Satz.</translation>
    </message>
    <message>
      <source>The title starts with the keyphrase</source>
      <translation>Der Titel beginnt mit der Schlüsselphrase</translation>
    </message>
    <message>
      <source>The title says first what the text is about.</source>
      <translation>Der Titel sagt zuerst, worum es im Text geht.</translation>
    </message>
    <message>
      <source>The keyphrase is in the title</source>
      <translation>Die Schlüsselphrase steht im Titel</translation>
    </message>
    <message>
      <source>Move the keyphrase to the start of the title.</source>
      <translation>Stellen Sie die Schlüsselphrase an den Anfang des Titels.</translation>
    </message>
    <message>
      <source>The keyphrase's words are in the title</source>
      <translation>Die Wörter der Schlüsselphrase stehen im Titel</translation>
    </message>
    <message>
      <source>Use the keyphrase as it is, at the start of the title.</source>
      <translation>Verwenden Sie die Schlüsselphrase unverändert am Anfang des Titels.</translation>
    </message>
    <message>
      <source>The keyphrase is not in the title</source>
      <translation>Die Schlüsselphrase steht nicht im Titel</translation>
    </message>
    <message>
      <source>Put the keyphrase at the start of the title.</source>
      <translation>Setzen Sie die Schlüsselphrase an den Anfang des Titels.</translation>
    </message>
    <message>
      <source>No title</source>
      <translation>Kein Titel</translation>
    </message>
    <message>
      <source>Give the article a title of 40 to 60 characters.</source>
      <translation>Geben Sie dem Artikel einen Titel mit 40 bis 60 Zeichen.</translation>
    </message>
    <message numerus="yes">
      <source>The title has %n characters</source>
      <translation>
        <numerusform>Der Titel hat %n Zeichen</numerusform>
        <numerusform>Der Titel hat %n Zeichen</numerusform>
      </translation>
    </message>
    <message>
      <source>Lengthen the title to 40 to 60 characters to use the space a search result gives it.</source>
      <translation>Verlängern Sie den Titel auf 40 bis 60 Zeichen, um den Platz in einem Suchergebnis zu nutzen.</translation>
    </message>
    <message>
      <source>The title fits a search result.</source>
      <translation>Der Titel passt in ein Suchergebnis.</translation>
    </message>
    <message>
      <source>Shorten the title to at most 60 characters, or a search result cuts it.</source>
      <translation>Kürzen Sie den Titel auf höchstens 60 Zeichen, sonst schneidet ein Suchergebnis ihn ab.</translation>
    </message>
    <message>
      <source>The text is long enough.</source>
      <translation>Der Text ist lang genug.</translation>
    </message>
    <message>
      <source>Write at least 300 words.</source>
      <translation>Schreiben Sie mindestens 300 Wörter.</translation>
    </message>
    <message>
      <source>No subheadings</source>
      <translation>Keine Zwischenüberschriften</translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n subheadings hold the keyphrase</source>
      <extracomment>%1 of the text's %n subheadings hold every content word of the focus keyphrase</extracomment>
      <translation>
        <numerusform>%1 von %n Zwischenüberschrift mit der Schlüsselphrase</numerusform>
        <numerusform>%1 von %n Zwischenüberschriften mit der Schlüsselphrase</numerusform>
      </translation>
    </message>
    <message>
      <source>The subheadings keep to the topic.</source>
      <translation>Die Zwischenüberschriften bleiben beim Thema.</translation>
    </message>
    <message>
      <source>Use the keyphrase's words in more subheadings: three in ten or more.</source>
      <translation>Verwenden Sie die Wörter der Schlüsselphrase in mehr Zwischenüberschriften: drei von zehn oder mehr.</translation>
    </message>
    <message>
      <source>Use the keyphrase's words in fewer subheadings: no more than three in four.</source>
      <translation>Verwenden Sie die Wörter der Schlüsselphrase in weniger Zwischenüberschriften: höchstens drei von vier.</translation>
    </message>
    <message>
      <source>Judged once there is more text.</source>
      <translation>Wird bewertet, sobald mehr Text da ist.</translation>
    </message>
    <message>
      <source>Similar articles</source>
      <translation>Ähnliche Artikel</translation>
    </message>
    <message>
      <source>Keyphrase used before</source>
      <translation>Schlüsselphrase schon verwendet</translation>
    </message>
    <message>
      <source>Not compared with other articles</source>
      <translation>Nicht mit anderen Artikeln verglichen</translation>
    </message>
    <message>
      <source>“%1” %2 %</source>
      <extracomment>An article and how much of the body it repeats, e.g. “Title” 34 %</extracomment>
      <translation>„%1“ %2 %</translation>
    </message>
    <message>
      <source>“%1”</source>
      <translation>„%1“</translation>
    </message>
    <message numerus="yes">
      <source>%n more</source>
      <extracomment>After the named articles: how many more there are</extracomment>
      <translation>
        <numerusform>%n weiteren</numerusform>
        <numerusform>%n weiteren</numerusform>
      </translation>
    </message>
    <message>
      <source>Under 10 % in common with every other article</source>
      <translation>Unter 10 % Übereinstimmung mit jedem anderen Artikel</translation>
    </message>
    <message>
      <source>The text is your own.</source>
      <translation>Der Text ist eigenständig.</translation>
    </message>
    <message>
      <source>Repeated from %1</source>
      <extracomment>%1 names the most similar articles and how much of this body each repeats</extracomment>
      <translation>Überschneidung mit %1</translation>
    </message>
    <message>
      <source>Rewrite the repeated passages: search engines count it as duplicate content.</source>
      <translation>Formulieren Sie die wiederholten Passagen neu: Suchmaschinen werten sie als doppelten Inhalt.</translation>
    </message>
    <message>
      <source>Rewrite some of the repeated passages.</source>
      <translation>Formulieren Sie einige der wiederholten Passagen neu.</translation>
    </message>
    <message>
      <source>No other article has this focus keyphrase</source>
      <translation>Kein anderer Artikel hat diese Fokus-Schlüsselphrase</translation>
    </message>
    <message>
      <source>Also the focus of %1</source>
      <extracomment>%1 names the other articles with the same focus keyphrase</extracomment>
      <translation>Auch Fokus-Schlüsselphrase von %1</translation>
    </message>
    <message>
      <source>Choose another focus keyphrase: two articles on one phrase compete with each other.</source>
      <translation>Wählen Sie eine andere Fokus-Schlüsselphrase: Zwei Artikel zur selben Phrase machen sich gegenseitig Konkurrenz.</translation>
    </message>
  </context>
  <context>
    <name>DensityBand</name>
    <message>
      <source>low</source>
      <extracomment>A keyword phrase's density band: used too rarely for the length of the body</extracomment>
      <translation>niedrig</translation>
    </message>
    <message>
      <source>good</source>
      <translation>gut</translation>
    </message>
    <message>
      <source>high</source>
      <translation>hoch</translation>
    </message>
    <message>
      <source>stuffing</source>
      <extracomment>A keyword phrase's density band: used so often it reads as keyword stuffing</extracomment>
      <translation>überladen</translation>
    </message>
  </context>
  <context>
    <name>EditorSpelling</name>
    <message>
      <source>Spelling</source>
      <translation>Rechtschreibung</translation>
    </message>
    <message>
      <source>No spelling dictionary found: install hunspell-en-us</source>
      <extracomment>hunspell-en-us is the name of a package to install; keep it as it is</extracomment>
      <translation>Kein Wörterbuch für die Rechtschreibprüfung gefunden: Installieren Sie hunspell-en-us</translation>
    </message>
    <message>
      <source>The %1 spelling dictionary cannot be read</source>
      <extracomment>%1 is a language code, such as en_US</extracomment>
      <translation>Das Wörterbuch %1 kann nicht gelesen werden</translation>
    </message>
    <message>
      <source>(No suggestions)</source>
      <translation>(Keine Vorschläge)</translation>
    </message>
    <message>
      <source>Add to Dictionary</source>
      <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
      <source>Ignore</source>
      <extracomment>Accept a misspelled word in this editor only, for as long as it is open</extracomment>
      <translation>Ignorieren</translation>
    </message>
    <message>
      <source>Check Spelling</source>
      <translation>Rechtschreibung prüfen</translation>
    </message>
    <message>
      <source>Spelling Language</source>
      <translation>Sprache der Rechtschreibprüfung</translation>
    </message>
  </context>
  <context>
    <name>EditorStatistics</name>
    <message>
      <source>%1 %</source>
      <extracomment>A share of the body's words, such as "2.5 %"</extracomment>
      <translation>%1 %</translation>
    </message>
    <message>
      <source>%1 s</source>
      <extracomment>Reading time in seconds</extracomment>
      <translation>%1 s</translation>
    </message>
    <message>
      <source>%1 min %2 s</source>
      <extracomment>Reading time in minutes and seconds</extracomment>
      <translation>%1 min %2 s</translation>
    </message>
    <message>
      <source>yes</source>
      <translation>ja</translation>
    </message>
    <message>
      <source>no</source>
      <translation>nein</translation>
    </message>
    <message>
      <source>%1: click or press Ctrl+K for details</source>
      <extracomment>The tooltip of a status bar panel; %1 is the panel's name</extracomment>
      <translation>%1: Für Einzelheiten klicken oder Strg+K drücken</translation>
    </message>
    <message>
      <source>Keyword density</source>
      <translation>Schlüsselwortdichte</translation>
    </message>
    <message>
      <source>Readability</source>
      <extracomment>The checklist's group of readability checks</extracomment>
      <translation>Lesbarkeit</translation>
    </message>
    <message>
      <source>Keywords and Readability</source>
      <translation>Schlüsselwörter und Lesbarkeit</translation>
    </message>
    <message>
      <source>Keyword phrases</source>
      <translation>Schlüsselphrasen</translation>
    </message>
    <message>
      <source>Phrase</source>
      <extracomment>The column of keyword phrases</extracomment>
      <translation>Schlüsselphrase</translation>
    </message>
    <message>
      <source>Count</source>
      <extracomment>The column of how often each phrase occurs in the body</extracomment>
      <translation>Anzahl</translation>
    </message>
    <message>
      <source>Density</source>
      <extracomment>The column of each phrase's share of the body's words</extracomment>
      <translation>Dichte</translation>
    </message>
    <message>
      <source>Band</source>
      <extracomment>The column of whether each phrase's density is low, good, high or stuffing</extracomment>
      <translation>Bereich</translation>
    </message>
    <message>
      <source>In title</source>
      <translation>Im Titel</translation>
    </message>
    <message>
      <source>In first paragraph</source>
      <translation>Im ersten Absatz</translation>
    </message>
    <message numerus="yes">
      <source>Only the first %n phrases are counted.</source>
      <extracomment>Under the keyword table when the Keyword/Phrases field holds more phrases than that</extracomment>
      <translation>
        <numerusform>Nur die erste %n Phrase wird gezählt.</numerusform>
        <numerusform>Nur die ersten %n Phrasen werden gezählt.</numerusform>
      </translation>
    </message>
    <message>
      <source>Readability figures</source>
      <translation>Lesbarkeitswerte</translation>
    </message>
    <message>
      <source>%1 %2</source>
      <extracomment>The keyword panel for one phrase: the phrase and its density</extracomment>
      <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
      <source>Keywords: %n phrases</source>
      <extracomment>The keyword panel when the body is too short to judge the phrases' density</extracomment>
      <translation>
        <numerusform>Schlüsselwörter: %n Phrase</numerusform>
        <numerusform>Schlüsselwörter: %n Phrasen</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>Keywords: %1 of %n in range</source>
      <extracomment>The keyword panel: %1 of the %n phrases are as dense as they should be</extracomment>
      <translation>
        <numerusform>Schlüsselwörter: %1 von %n im Zielbereich</numerusform>
        <numerusform>Schlüsselwörter: %1 von %n im Zielbereich</numerusform>
      </translation>
    </message>
    <message>
      <source>Flesch %1 · LIX %2</source>
      <extracomment>Two readability scores, Flesch Reading Ease (as the language adapts it) and LIX</extracomment>
      <translation>Flesch %1 · LIX %2</translation>
    </message>
    <message>
      <source>LIX %1</source>
      <extracomment>The LIX readability score</extracomment>
      <translation>LIX %1</translation>
    </message>
    <message numerus="yes">
      <source>under %n words</source>
      <translation>
        <numerusform>unter %n Wort</numerusform>
        <numerusform>unter %n Wörtern</numerusform>
      </translation>
    </message>
    <message>
      <source>Words</source>
      <translation>Wörter</translation>
    </message>
    <message>
      <source>Sentences</source>
      <translation>Sätze</translation>
    </message>
    <message>
      <source>Average sentence length</source>
      <translation>Durchschnittliche Satzlänge</translation>
    </message>
    <message>
      <source>%1 words</source>
      <extracomment>The average sentence length; %1 is a number with one decimal, such as 12.5</extracomment>
      <translation>%1 Wörter</translation>
    </message>
    <message>
      <source>Reading time (238 words a minute)</source>
      <translation>Lesezeit (238 Wörter pro Minute)</translation>
    </message>
    <message>
      <source>LIX</source>
      <translation>LIX</translation>
    </message>
    <message>
      <source>Coleman–Liau index</source>
      <translation>Coleman-Liau-Index</translation>
    </message>
    <message>
      <source>Flesch Reading Ease</source>
      <translation>Flesch-Lesbarkeitsindex</translation>
    </message>
    <message>
      <source>%1: %2. %3</source>
      <extracomment>How a screen reader reads a checklist row: the check, its light and figure</extracomment>
      <translation>%1: %2. %3</translation>
    </message>
    <message>
      <source>%1: %2. %3. %4</source>
      <extracomment>How a screen reader reads a checklist row: the check, its light, its figure and its advice</extracomment>
      <translation>%1: %2. %3. %4</translation>
    </message>
    <message>
      <source>Checklist</source>
      <translation>Checkliste</translation>
    </message>
    <message>
      <source>Light</source>
      <extracomment>The checklist's column of each check's light: Good, Improve, Problem</extracomment>
      <translation>Bewertung</translation>
    </message>
    <message>
      <source>Check</source>
      <extracomment>The checklist's column of the checks' names</extracomment>
      <translation>Prüfung</translation>
    </message>
    <message>
      <source>What to do</source>
      <extracomment>The checklist's column of each check's figure and advice</extracomment>
      <translation>Was zu tun ist</translation>
    </message>
    <message>
      <source>SEO</source>
      <extracomment>The checklist's group of search engine checks</extracomment>
      <translation>SEO</translation>
    </message>
    <message numerus="yes">
      <source>%1 · %n to improve</source>
      <extracomment>The readability panel: its scores, then how many readability checks need work</extracomment>
      <translation>
        <numerusform>%1 · %n zu verbessern</numerusform>
        <numerusform>%1 · %n zu verbessern</numerusform>
      </translation>
    </message>
    <message>
      <source>%1 · all good</source>
      <extracomment>The readability panel: its scores, every readability check passed</extracomment>
      <translation>%1 · alles gut</translation>
    </message>
  </context>
  <context>
    <name>ExportOutcome</name>
    <message numerus="yes">
      <source>Exported %Ln articles to “%1”.</source>
      <translation>
        <numerusform>%Ln Artikel nach „%1“ exportiert.</numerusform>
        <numerusform>%Ln Artikel nach „%1“ exportiert.</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%Ln articles could not be read and were left out:</source>
      <translation>
        <numerusform>%Ln Artikel konnte nicht gelesen werden und wurde ausgelassen:</numerusform>
        <numerusform>%Ln Artikel konnten nicht gelesen werden und wurden ausgelassen:</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>ExportPlan</name>
    <message>
      <source>Article</source>
      <extracomment>The file name of an exported article whose title gives none</extracomment>
      <translation>Artikel</translation>
    </message>
    <message numerus="yes">
      <source>%Ln of the files to export already exist in “%1”. Replace them?</source>
      <translation>
        <numerusform>%Ln der zu exportierenden Dateien ist in „%1“ bereits vorhanden. Ersetzen?</numerusform>
        <numerusform>%Ln der zu exportierenden Dateien sind in „%1“ bereits vorhanden. Ersetzen?</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>Language</name>
    <message>
      <source>English</source>
      <translation>Englisch</translation>
    </message>
    <message>
      <source>German</source>
      <translation>Deutsch</translation>
    </message>
    <message>
      <source>French</source>
      <translation>Französisch</translation>
    </message>
    <message>
      <source>Spanish</source>
      <translation>Spanisch</translation>
    </message>
    <message>
      <source>Portuguese</source>
      <translation>Portugiesisch</translation>
    </message>
    <message>
      <source>Italian</source>
      <translation>Italienisch</translation>
    </message>
    <message>
      <source>Dutch</source>
      <translation>Niederländisch</translation>
    </message>
  </context>
  <context>
    <name>MessageBar</name>
    <message>
      <source>&amp;Undo</source>
      <translation>&amp;Rückgängig</translation>
    </message>
  </context>
  <context>
    <name>PenwispError</name>
    <message>
      <source>Unable to write to %1</source>
      <extracomment>%1 is a file's path</extracomment>
      <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
      <source>This folder is read-only: changes cannot be saved</source>
      <translation>Dieser Ordner ist schreibgeschützt: Änderungen können nicht gespeichert werden</translation>
    </message>
    <message>
      <source>Cannot create file "%1". %2</source>
      <extracomment>%1 is a file's path, %2 the reason, a sentence of its own</extracomment>
      <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
      <source>Cannot open file "%1". %2</source>
      <extracomment>%1 is a file's path, %2 the reason, a sentence of its own</extracomment>
      <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
      <source>'%1' is not a valid integer value</source>
      <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
      <source>Not a regular file</source>
      <translation>Keine reguläre Datei</translation>
    </message>
    <message>
      <source>Cannot delete file "%1". %2</source>
      <extracomment>%1 is a file's path, %2 the reason, a sentence of its own</extracomment>
      <translation>Die Datei „%1“ kann nicht gelöscht werden. %2</translation>
    </message>
    <message>
      <source>It is no longer in the trash</source>
      <translation>Sie ist nicht mehr im Papierkorb</translation>
    </message>
    <message>
      <source>No trash can take it</source>
      <translation>Kein Papierkorb kann sie aufnehmen</translation>
    </message>
    <message>
      <source>Cannot make the document: %1</source>
      <extracomment>%1 is the reason given by the zip library, in English</extracomment>
      <translation>Das Dokument kann nicht erstellt werden: %1</translation>
    </message>
    <message numerus="yes">
      <source>The %Ln files exported before it are kept.</source>
      <extracomment>After the error of a file that could not be exported</extracomment>
      <translation>
        <numerusform>%Ln zuvor exportierte Datei bleibt erhalten.</numerusform>
        <numerusform>Die %Ln zuvor exportierten Dateien bleiben erhalten.</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>SearchBar</name>
    <message>
      <source>Search articles</source>
      <translation>Artikel suchen</translation>
    </message>
    <message>
      <source>Close the search (Esc)</source>
      <translation>Suche schließen (Esc)</translation>
    </message>
    <message>
      <source>Close search</source>
      <translation>Suche schließen</translation>
    </message>
    <message>
      <source>%1 of %2</source>
      <extracomment>How many articles the search leaves, of how many there are.</extracomment>
      <translation>%1 von %2</translation>
    </message>
    <message numerus="yes">
      <source>%1 of %2 (%3 in titles)</source>
      <extracomment>How many articles the search leaves, of how many there are, and how many of them hold every word in their title, niche or keywords (the rest in their text).</extracomment>
      <translation>
        <numerusform>%1 von %2 (%3 davon im Titel)</numerusform>
        <numerusform>%1 von %2 (%3 davon im Titel)</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%1 · %2 completed hidden</source>
      <extracomment>%1 is the count above; %2 how many completed articles also match but are hidden.</extracomment>
      <translation>
        <numerusform>%1 · %2 erledigter Artikel ausgeblendet</numerusform>
        <numerusform>%1 · %2 erledigte Artikel ausgeblendet</numerusform>
      </translation>
    </message>
    <message>
      <source>Clear search</source>
      <translation>Suche leeren</translation>
    </message>
  </context>
  <context>
    <name>SingleInstance</name>
    <message>
      <source>Penwisp is already running on the folder %1.</source>
      <translation>Penwisp läuft bereits für den Ordner %1.</translation>
    </message>
    <message>
      <source>Penwisp cannot open the folder %1: its lock file cannot be made there.</source>
      <translation>Penwisp kann den Ordner %1 nicht öffnen: Die Sperrdatei kann dort nicht angelegt werden.</translation>
    </message>
  </context>
  <context>
    <name>SpellDictionary</name>
    <message>
      <source>%1 (%2)</source>
      <extracomment>A spelling dictionary's language and its code, as in "German (de)"</extracomment>
      <translation>%1 (%2)</translation>
    </message>
    <message>
      <source>%1, %2 (%3)</source>
      <extracomment>A spelling dictionary's language, territory and code, as in "German, Austria (de_AT)"</extracomment>
      <translation>%1, %2 (%3)</translation>
    </message>
  </context>
  <context>
    <name>TFrmMain</name>
    <message>
      <source>Will be changed by master app</source>
      <extracomment>The window title's stand-in until the branding of the program file puts its own title here</extracomment>
      <translation>Wird von der Hauptanwendung gesetzt</translation>
    </message>
    <message>
      <source>Articles</source>
      <translation>Artikel</translation>
    </message>
    <message>
      <source>Link One, Font, Color, Position will be set by master app</source>
      <extracomment>A link's stand-in until the branding of the program file puts its own text, font, colour and place here</extracomment>
      <translation>Erster Link: Schrift, Farbe und Position setzt die Hauptanwendung</translation>
    </message>
    <message>
      <source>Link Two, Font, Color, Position will be set by master app</source>
      <extracomment>A link's stand-in until the branding of the program file puts its own text, font, colour and place here</extracomment>
      <translation>Zweiter Link: Schrift, Farbe und Position setzt die Hauptanwendung</translation>
    </message>
    <message>
      <source>&amp;Articles</source>
      <translation>&amp;Artikel</translation>
    </message>
    <message>
      <source>&amp;View</source>
      <translation>A&amp;nsicht</translation>
    </message>
    <message>
      <source>&amp;New Article</source>
      <translation>&amp;Neuer Artikel</translation>
    </message>
    <message>
      <source>&amp;Edit Article</source>
      <translation>Artikel b&amp;earbeiten</translation>
    </message>
    <message>
      <source>&amp;Delete Article</source>
      <translation>Artikel &amp;löschen</translation>
    </message>
    <message>
      <source>&amp;Find Article</source>
      <translation>Artikel &amp;suchen</translation>
    </message>
    <message>
      <source>&amp;Quit</source>
      <translation>&amp;Beenden</translation>
    </message>
    <message>
      <source>&amp;Hide Completed Articles</source>
      <translation>&amp;Erledigte Artikel ausblenden</translation>
    </message>
    <message>
      <source>&amp;Summary</source>
      <translation>Ü&amp;bersicht</translation>
    </message>
    <message>
      <source>S&amp;chedule</source>
      <translation>&amp;Erinnerung</translation>
    </message>
    <message>
      <source>&amp;Undo Delete</source>
      <translation>Löschen &amp;rückgängig machen</translation>
    </message>
    <message>
      <source>An article with unsaved changes is open, and they cannot be kept as a draft.

Quit and lose them?</source>
      <translation>Ein Artikel mit ungespeicherten Änderungen ist geöffnet, und sie können nicht als Entwurf aufbewahrt werden.

Beenden und die Änderungen verlieren?</translation>
    </message>
    <message>
      <source>An article with unsaved changes is open; they are kept as a draft for the next start.

Are you sure you want to quit?</source>
      <translation>Ein Artikel mit ungespeicherten Änderungen ist geöffnet; sie werden als Entwurf für den nächsten Start aufbewahrt.

Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
      <source>Are you sure you want to quit?</source>
      <translation>Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
      <source>d MMM yyyy HH:mm</source>
      <extracomment>How the question offering a draft gives the time it was kept (QDateTime format).</extracomment>
      <translation>d. MMM yyyy, HH:mm</translation>
    </message>
    <message>
      <source>Unsaved Draft</source>
      <translation>Ungespeicherter Entwurf</translation>
    </message>
    <message>
      <source>An unsaved draft of “%1” from %2 was found. Restore it?</source>
      <translation>Ein ungespeicherter Entwurf von „%1“ vom %2 wurde gefunden. Wiederherstellen?</translation>
    </message>
    <message>
      <source>Restore</source>
      <translation>Wiederherstellen</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>Verwerfen</translation>
    </message>
    <message>
      <source>E&amp;xport Article…</source>
      <translation>Artikel e&amp;xportieren …</translation>
    </message>
    <message>
      <source>Export &amp;Shown Articles…</source>
      <translation>&amp;Angezeigte Artikel exportieren …</translation>
    </message>
  </context>
  <context>
    <name>TFrmSchedule</name>
    <message>
      <source>Schedule Pop Up</source>
      <translation>Erinnerung planen</translation>
    </message>
    <message>
      <source>Select Option:</source>
      <extracomment>Label of the list of how often the reminder brings the main window forward.</extracomment>
      <translation>Option wählen:</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Abbrechen</translation>
    </message>
    <message>
      <source>Disable Pop Up</source>
      <extracomment>The reminder option that switches it off.</extracomment>
      <translation>Erinnerung ausschalten</translation>
    </message>
    <message numerus="yes">
      <source>Pop Up Every %Ln Minutes</source>
      <extracomment>A reminder interval; %Ln is 15 or 30.</extracomment>
      <translation>
        <numerusform>Erinnern im Abstand von %Ln Minute</numerusform>
        <numerusform>Erinnern alle %Ln Minuten</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>Pop Up Every %Ln Hour</source>
      <extracomment>The one-hour reminder interval; %Ln is always 1.</extracomment>
      <translation>
        <numerusform>Erinnern im Abstand von %Ln Stunde</numerusform>
        <numerusform>Erinnern alle %Ln Stunden</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>Pop Up Every %Ln Hours</source>
      <extracomment>A reminder interval; %Ln is 6, 12 or 24.</extracomment>
      <translation>
        <numerusform>Erinnern im Abstand von %Ln Stunde</numerusform>
        <numerusform>Erinnern alle %Ln Stunden</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>TFrmSummary</name>
    <message>
      <source>Articles Summary</source>
      <translation>Artikelübersicht</translation>
    </message>
    <message>
      <source>Summary</source>
      <extracomment>What screen readers call the memo holding the report of every article.</extracomment>
      <translation>Übersicht</translation>
    </message>
    <message>
      <source>WordWrap</source>
      <extracomment>Wraps the report's long lines to the window's width.</extracomment>
      <translation>Zeilenumbruch</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>Speichern</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Schließen</translation>
    </message>
    <message>
      <source>Select File Name</source>
      <extracomment>Caption of the dialog that saves the summary.</extracomment>
      <translation>Dateinamen wählen</translation>
    </message>
    <message>
      <source>Text Files</source>
      <extracomment>The kind of file the summary is saved as, shown in the Save dialog's list of types.</extracomment>
      <translation>Textdateien</translation>
    </message>
    <message>
      <source>Saving the summary…</source>
      <translation>Übersicht wird gespeichert …</translation>
    </message>
    <message>
      <source>Cancel</source>
      <extracomment>The button that stops saving the summary, leaving the chosen file as it was.</extracomment>
      <translation>Abbrechen</translation>
    </message>
  </context>
  <context>
    <name>TFrmTask</name>
    <message>
      <source>Article Properties</source>
      <translation>Artikeleigenschaften</translation>
    </message>
    <message>
      <source>Title:</source>
      <translation>Titel:</translation>
    </message>
    <message>
      <source>Title</source>
      <translation>Titel</translation>
    </message>
    <message>
      <source>Status:</source>
      <translation>Zustand:</translation>
    </message>
    <message>
      <source>Completed</source>
      <extracomment>The check box that marks the article as finished</extracomment>
      <translation>Erledigt</translation>
    </message>
    <message>
      <source>Niche:</source>
      <translation>Nische:</translation>
    </message>
    <message>
      <source>Niche</source>
      <translation>Nische</translation>
    </message>
    <message>
      <source>Keyword/Phrases:</source>
      <translation>Schlüsselwörter/Phrasen:</translation>
    </message>
    <message>
      <source>Keyword/Phrases</source>
      <translation>Schlüsselwörter/Phrasen</translation>
    </message>
    <message>
      <source>Author Resource Box:</source>
      <translation>Autoren-Infobox:</translation>
    </message>
    <message>
      <source>WordWrap</source>
      <extracomment>Wraps the long lines of the article's memos to their width</extracomment>
      <translation>Zeilenumbruch</translation>
    </message>
    <message>
      <source>Author Resource Box</source>
      <translation>Autoren-Infobox</translation>
    </message>
    <message>
      <source>Article Body:</source>
      <translation>Artikeltext:</translation>
    </message>
    <message>
      <source>Article Body</source>
      <translation>Artikeltext</translation>
    </message>
    <message>
      <source>Link One, Font, Color, Position will be set by master app</source>
      <extracomment>A link's stand-in until the branding of the program file puts its own text, font, colour and place here</extracomment>
      <translation>Erster Link: Schrift, Farbe und Position setzt die Hauptanwendung</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Abbrechen</translation>
    </message>
    <message>
      <source>Draft</source>
      <extracomment>What screen readers call the status bar's note on whether unsaved changes are kept as a draft</extracomment>
      <translation>Entwurf</translation>
    </message>
    <message>
      <source>Save the article (%1 or %2)</source>
      <extracomment>Tool tip of the editor's OK button; %1 and %2 are its keys, as in "Ctrl+S"</extracomment>
      <translation>Artikel speichern (%1 oder %2)</translation>
    </message>
    <message>
      <source>Unsaved changes are not being kept as a draft</source>
      <translation>Ungespeicherte Änderungen werden nicht als Entwurf aufbewahrt</translation>
    </message>
    <message>
      <source>Unsaved changes are kept as a draft in %1</source>
      <translation>Ungespeicherte Änderungen werden als Entwurf in %1 aufbewahrt</translation>
    </message>
    <message>
      <source>Discard the changes to this article?</source>
      <translation>Die Änderungen an diesem Artikel verwerfen?</translation>
    </message>
    <message>
      <source>Information</source>
      <extracomment>Caption of the box that refuses an article without a title</extracomment>
      <translation>Hinweis</translation>
    </message>
    <message>
      <source>Please, enter a task title!</source>
      <translation>Bitte geben Sie einen Titel ein!</translation>
    </message>
    <message>
      <source>This article was changed outside Penwisp after you opened it. Replace it with your version?</source>
      <translation>Dieser Artikel wurde außerhalb von Penwisp geändert, nachdem Sie ihn geöffnet haben. Durch Ihre Fassung ersetzen?</translation>
    </message>
    <message numerus="yes">
      <source>%n words</source>
      <extracomment>The running word count of the article's body, in the status bar.</extracomment>
      <translation>
        <numerusform>%n Wort</numerusform>
        <numerusform>%n Wörter</numerusform>
      </translation>
    </message>
    <message>
      <source>Copy Article as HTML</source>
      <translation>Artikel als HTML kopieren</translation>
    </message>
    <message>
      <source>Copy Article as Markdown</source>
      <translation>Artikel als Markdown kopieren</translation>
    </message>
  </context>
  <context>
    <name>Territory</name>
    <message>
      <source>United States</source>
      <translation>Vereinigte Staaten</translation>
    </message>
    <message>
      <source>United Kingdom</source>
      <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
      <source>Canada</source>
      <translation>Kanada</translation>
    </message>
    <message>
      <source>Australia</source>
      <translation>Australien</translation>
    </message>
    <message>
      <source>New Zealand</source>
      <translation>Neuseeland</translation>
    </message>
    <message>
      <source>Ireland</source>
      <translation>Irland</translation>
    </message>
    <message>
      <source>India</source>
      <translation>Indien</translation>
    </message>
    <message>
      <source>South Africa</source>
      <translation>Südafrika</translation>
    </message>
    <message>
      <source>Germany</source>
      <translation>Deutschland</translation>
    </message>
    <message>
      <source>Austria</source>
      <translation>Österreich</translation>
    </message>
    <message>
      <source>Switzerland</source>
      <translation>Schweiz</translation>
    </message>
    <message>
      <source>Belgium</source>
      <translation>Belgien</translation>
    </message>
    <message>
      <source>Luxembourg</source>
      <translation>Luxemburg</translation>
    </message>
    <message>
      <source>Liechtenstein</source>
      <translation>Liechtenstein</translation>
    </message>
    <message>
      <source>France</source>
      <translation>Frankreich</translation>
    </message>
    <message>
      <source>Monaco</source>
      <translation>Monaco</translation>
    </message>
    <message>
      <source>Spain</source>
      <translation>Spanien</translation>
    </message>
    <message>
      <source>Mexico</source>
      <translation>Mexiko</translation>
    </message>
    <message>
      <source>Argentina</source>
      <translation>Argentinien</translation>
    </message>
    <message>
      <source>Bolivia</source>
      <translation>Bolivien</translation>
    </message>
    <message>
      <source>Chile</source>
      <translation>Chile</translation>
    </message>
    <message>
      <source>Colombia</source>
      <translation>Kolumbien</translation>
    </message>
    <message>
      <source>Costa Rica</source>
      <translation>Costa Rica</translation>
    </message>
    <message>
      <source>Cuba</source>
      <translation>Kuba</translation>
    </message>
    <message>
      <source>Dominican Republic</source>
      <translation>Dominikanische Republik</translation>
    </message>
    <message>
      <source>Ecuador</source>
      <translation>Ecuador</translation>
    </message>
    <message>
      <source>Guatemala</source>
      <translation>Guatemala</translation>
    </message>
    <message>
      <source>Honduras</source>
      <translation>Honduras</translation>
    </message>
    <message>
      <source>Nicaragua</source>
      <translation>Nicaragua</translation>
    </message>
    <message>
      <source>Panama</source>
      <translation>Panama</translation>
    </message>
    <message>
      <source>Peru</source>
      <translation>Peru</translation>
    </message>
    <message>
      <source>Puerto Rico</source>
      <translation>Puerto Rico</translation>
    </message>
    <message>
      <source>Paraguay</source>
      <translation>Paraguay</translation>
    </message>
    <message>
      <source>El Salvador</source>
      <translation>El Salvador</translation>
    </message>
    <message>
      <source>Uruguay</source>
      <translation>Uruguay</translation>
    </message>
    <message>
      <source>Venezuela</source>
      <translation>Venezuela</translation>
    </message>
    <message>
      <source>Brazil</source>
      <translation>Brasilien</translation>
    </message>
    <message>
      <source>Portugal</source>
      <translation>Portugal</translation>
    </message>
    <message>
      <source>Italy</source>
      <translation>Italien</translation>
    </message>
    <message>
      <source>Netherlands</source>
      <translation>Niederlande</translation>
    </message>
  </context>
  <context>
    <name>penwisp-check</name>
    <message numerus="yes">
      <source>%1: %n words</source>
      <translation>
        <numerusform>%1: %n Wort</numerusform>
        <numerusform>%1: %n Wörter</numerusform>
      </translation>
    </message>
    <message>
      <source>SEO</source>
      <translation>SEO</translation>
    </message>
    <message>
      <source>Readability</source>
      <translation>Lesbarkeit</translation>
    </message>
    <message>
      <source>Runs the writing checklist (SEO and readability) over article bodies.</source>
      <translation>Prüft Artikeltexte mit der Schreib-Checkliste (SEO und Lesbarkeit).</translation>
    </message>
    <message>
      <source>The article's title.</source>
      <translation>Der Titel des Artikels.</translation>
    </message>
    <message>
      <source>title</source>
      <translation>Titel</translation>
    </message>
    <message>
      <source>The keyword phrases; the first is the focus.</source>
      <translation>Die Schlüsselphrasen; die erste ist die Fokus-Phrase.</translation>
    </message>
    <message>
      <source>phrases</source>
      <translation>Phrasen</translation>
    </message>
    <message>
      <source>The text's language (default: en).</source>
      <translation>Die Sprache des Textes (Vorgabe: en).</translation>
    </message>
    <message>
      <source>code</source>
      <translation>Code</translation>
    </message>
    <message>
      <source>One JSON object per file.</source>
      <translation>Ein JSON-Objekt je Datei.</translation>
    </message>
    <message>
      <source>Text files to check.</source>
      <translation>Zu prüfende Textdateien.</translation>
    </message>
    <message>
      <source>No file to check.</source>
      <translation>Keine Datei zu prüfen.</translation>
    </message>
    <message>
      <source>A program folder (holding Articles) whose articles the bodies are compared with.</source>
      <translation>Ein Programmordner (mit dem Ordner Articles), dessen Artikel mit den Texten verglichen werden.</translation>
    </message>
    <message>
      <source>folder</source>
      <translation>Ordner</translation>
    </message>
    <message>
      <source>No Articles folder in %1</source>
      <translation>Kein Ordner Articles in %1</translation>
    </message>
  </context>
</TS>
