<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
    <name>DensityBand</name>
    <message>
      <source>low</source>
      <extracomment>A keyword phrase's density band: under 0.5 % of the body</extracomment>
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
      <extracomment>A keyword phrase's density band: over 4 % of the body, read as keyword stuffing</extracomment>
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
      <extracomment>The keyword panel: %1 of the %n phrases are between 0.5 and 3 % of the body</extracomment>
      <translation>
        <numerusform>Schlüsselwörter: %1 von %n im Zielbereich</numerusform>
        <numerusform>Schlüsselwörter: %1 von %n im Zielbereich</numerusform>
      </translation>
    </message>
    <message>
      <source>Flesch %1 · LIX %2</source>
      <extracomment>Two readability scores, Flesch Reading Ease and LIX</extracomment>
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

Möchten Sie Penwisp wirklich beenden?</translation>
    </message>
    <message>
      <source>Are you sure you want to quit?</source>
      <translation>Möchten Sie Penwisp wirklich beenden?</translation>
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
</TS>
