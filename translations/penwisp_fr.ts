<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
  <context>
    <name>ArticleDelivery</name>
    <message>
      <source>Export Article</source>
      <extracomment>Caption of the dialog that exports the selected article to a file</extracomment>
      <translation>Exporter l’article</translation>
    </message>
    <message>
      <source>The list shows no article to export.</source>
      <translation>La liste n’affiche aucun article à exporter.</translation>
    </message>
    <message>
      <source>Export Shown Articles</source>
      <extracomment>Caption of the dialog that picks the folder the shown articles are exported to</extracomment>
      <translation>Exporter les articles affichés</translation>
    </message>
    <message>
      <source>Replace</source>
      <extracomment>Replaces the existing files with the exported articles</extracomment>
      <translation>Remplacer</translation>
    </message>
    <message>
      <source>Keep Both</source>
      <extracomment>Exports under new names, " (2)" and so on, leaving the existing files as they are</extracomment>
      <translation>Conserver les deux</translation>
    </message>
    <message>
      <source>Exporting the articles…</source>
      <translation>Exportation des articles…</translation>
    </message>
    <message>
      <source>Cancel</source>
      <extracomment>The button that stops exporting articles; the files not yet whole are dropped</extracomment>
      <translation>Annuler</translation>
    </message>
    <message numerus="yes">
      <source>The export was cancelled; %Ln files had been exported.</source>
      <translation>
        <numerusform>L’exportation a été annulée ; %Ln fichier avait déjà été exporté.</numerusform>
        <numerusform>L’exportation a été annulée ; %Ln fichiers avaient déjà été exportés.</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>ArticleFormats</name>
    <message>
      <source>Web Page</source>
      <extracomment>A kind of file an article is exported as, in the file dialog's list of types</extracomment>
      <translation>Page web</translation>
    </message>
    <message>
      <source>Markdown</source>
      <extracomment>A kind of file an article is exported as, in the file dialog's list of types</extracomment>
      <translation>Markdown</translation>
    </message>
    <message>
      <source>OpenDocument Text</source>
      <extracomment>A kind of file an article is exported as, in the file dialog's list of types</extracomment>
      <translation>Texte OpenDocument</translation>
    </message>
    <message>
      <source>Word Document</source>
      <extracomment>A kind of file an article is exported as, in the file dialog's list of types</extracomment>
      <translation>Document Word</translation>
    </message>
    <message>
      <source>Plain Text</source>
      <extracomment>A kind of file an article is exported as, in the file dialog's list of types</extracomment>
      <translation>Texte brut</translation>
    </message>
  </context>
  <context>
    <name>ArticleLibrary</name>
    <message>
      <source>Marked “%1” as completed.</source>
      <translation>« %1 » marqué comme terminé.</translation>
    </message>
    <message>
      <source>“%1” cannot be moved to the trash. Delete it permanently?</source>
      <extracomment>%1 is the article's title</extracomment>
      <translation>« %1 » ne peut pas être mis à la corbeille. Le supprimer définitivement ?</translation>
    </message>
    <message>
      <source>Moved “%1” to the trash.</source>
      <translation>« %1 » mis à la corbeille.</translation>
    </message>
    <message>
      <source>Deleted “%1”.</source>
      <translation>« %1 » supprimé.</translation>
    </message>
    <message>
      <source>“%1” cannot be restored: part of it is no longer in the trash.</source>
      <extracomment>%1 is the article's title</extracomment>
      <translation>« %1 » ne peut pas être restauré : une partie n’est plus dans la corbeille.</translation>
    </message>
  </context>
  <context>
    <name>ArticleListModel</name>
    <message>
      <source>Completed</source>
      <extracomment>Header of the article list's column of ticks.</extracomment>
      <translation>Terminé</translation>
    </message>
    <message>
      <source>Article Title</source>
      <translation>Titre de l’article</translation>
    </message>
    <message>
      <source>Niche</source>
      <extracomment>Header of the column of the articles' niches (the market an article is for).</extracomment>
      <translation>Niche</translation>
    </message>
    <message>
      <source>WordCount</source>
      <extracomment>Header of the column of the articles' word counts.</extracomment>
      <translation>Nombre de mots</translation>
    </message>
    <message>
      <source>TaskName</source>
      <extracomment>Header of the column, kept out of sight, of the articles' file names.</extracomment>
      <translation>Nom du fichier</translation>
    </message>
  </context>
  <context>
    <name>AskYesNo</name>
    <message>
      <source>Confirm</source>
      <extracomment>Caption of the box that asks the writer a yes-or-no question.</extracomment>
      <translation>Confirmation</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>&amp;Oui</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>&amp;Non</translation>
    </message>
  </context>
  <context>
    <name>Checklist</name>
    <message>
      <source>Subheading distribution</source>
      <translation>Répartition des intertitres</translation>
    </message>
    <message>
      <source>Paragraph length</source>
      <translation>Longueur des paragraphes</translation>
    </message>
    <message>
      <source>Sentence length</source>
      <translation>Longueur des phrases</translation>
    </message>
    <message>
      <source>Consecutive sentences</source>
      <translation>Phrases consécutives</translation>
    </message>
    <message>
      <source>Passive voice</source>
      <translation>Voix passive</translation>
    </message>
    <message>
      <source>Transition words</source>
      <translation>Mots de liaison</translation>
    </message>
    <message>
      <source>Flesch Reading Ease</source>
      <translation>Facilité de lecture de Flesch</translation>
    </message>
    <message>
      <source>Enough text</source>
      <extracomment>A checklist row: whether the text is long enough to be checked at all</extracomment>
      <translation>Assez de texte</translation>
    </message>
    <message>
      <source>Keyphrase length</source>
      <translation>Longueur de l’expression clé</translation>
    </message>
    <message>
      <source>Keyphrase density</source>
      <translation>Densité de l’expression clé</translation>
    </message>
    <message>
      <source>Keyphrase in introduction</source>
      <translation>Expression clé dans l’introduction</translation>
    </message>
    <message>
      <source>Keyphrase in title</source>
      <translation>Expression clé dans le titre</translation>
    </message>
    <message>
      <source>Title length</source>
      <translation>Longueur du titre</translation>
    </message>
    <message>
      <source>Text length</source>
      <translation>Longueur du texte</translation>
    </message>
    <message>
      <source>Keyphrase in subheadings</source>
      <translation>Expression clé dans les intertitres</translation>
    </message>
    <message>
      <source>Good</source>
      <extracomment>A checklist row's light as a word: nothing to change</extracomment>
      <translation>Bien</translation>
    </message>
    <message>
      <source>Improve</source>
      <extracomment>A checklist row's light as a word: worth changing</extracomment>
      <translation>À améliorer</translation>
    </message>
    <message>
      <source>Problem</source>
      <extracomment>A checklist row's light as a word: needs changing</extracomment>
      <translation>Problème</translation>
    </message>
    <message>
      <source>Not checked</source>
      <extracomment>A checklist row's light as a word: the check does not apply to this text</extracomment>
      <translation>Non vérifié</translation>
    </message>
    <message>
      <source>Not available for this language</source>
      <translation>Non disponible pour cette langue</translation>
    </message>
    <message numerus="yes">
      <source>%n words</source>
      <translation>
        <numerusform>%n mot</numerusform>
        <numerusform>%n mots</numerusform>
      </translation>
    </message>
    <message>
      <source>The density is judged from 100 words on.</source>
      <translation>La densité est évaluée à partir de 100 mots.</translation>
    </message>
    <message>
      <source>Keyphrase density %1 %</source>
      <extracomment>%1 is the keyphrase's share of the words, in percent</extracomment>
      <translation>Densité de l’expression clé %1 %</translation>
    </message>
    <message numerus="yes">
      <source>found %n times; for %1 words, %2 to %3 is good</source>
      <translation>
        <numerusform>trouvée %n fois ; pour %1 mots, de %2 à %3 est bien</numerusform>
        <numerusform>trouvée %n fois ; pour %1 mots, de %2 à %3 est bien</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>found %n times; this text is too short for the phrase to be judged well</source>
      <translation>
        <numerusform>trouvée %n fois ; ce texte est trop court pour bien juger l’expression</numerusform>
        <numerusform>trouvée %n fois ; ce texte est trop court pour bien juger l’expression</numerusform>
      </translation>
    </message>
    <message>
      <source>Use the keyphrase more often: %1.</source>
      <translation>Employez l’expression clé plus souvent : %1.</translation>
    </message>
    <message>
      <source>Well used: %1.</source>
      <translation>Bien employée : %1.</translation>
    </message>
    <message>
      <source>Use the keyphrase a little less: %1.</source>
      <translation>Employez l’expression clé un peu moins : %1.</translation>
    </message>
    <message>
      <source>The keyphrase is used so often it reads as stuffing: %1.</source>
      <translation>L’expression clé revient si souvent qu’elle ressemble à du bourrage : %1.</translation>
    </message>
    <message>
      <source>Not enough text to check</source>
      <translation>Pas assez de texte à vérifier</translation>
    </message>
    <message numerus="yes">
      <source>No subheadings in %n words</source>
      <translation>
        <numerusform>Aucun intertitre en %n mot</numerusform>
        <numerusform>Aucun intertitre en %n mots</numerusform>
      </translation>
    </message>
    <message>
      <source>Break the text up with subheadings: a line starting with ## and a blank.</source>
      <translation>Découpez le texte avec des intertitres : une ligne commençant par ## et une espace.</translation>
    </message>
    <message>
      <source>No subheadings needed</source>
      <translation>Aucun intertitre nécessaire</translation>
    </message>
    <message>
      <source>The text is short enough to go without subheadings.</source>
      <translation>Le texte est assez court pour se passer d’intertitres.</translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n sections are longer than 300 words</source>
      <extracomment>%1 sections of the %n the subheadings make have more than 300 words</extracomment>
      <translation>
        <numerusform>%1 sur %n section de plus de 300 mots</numerusform>
        <numerusform>%1 sur %n sections de plus de 300 mots</numerusform>
      </translation>
    </message>
    <message>
      <source>The subheadings are well spread.</source>
      <translation>Les intertitres sont bien répartis.</translation>
    </message>
    <message numerus="yes">
      <source>Add a subheading to each section of more than 300 words (the longest has %n).</source>
      <translation>
        <numerusform>Ajoutez un intertitre à chaque section de plus de 300 mots (la plus longue en compte %n).</numerusform>
        <numerusform>Ajoutez un intertitre à chaque section de plus de 300 mots (la plus longue en compte %n).</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n paragraphs are longer than 150 words</source>
      <extracomment>%1 of the text's %n paragraphs have more than 150 words</extracomment>
      <translation>
        <numerusform>%1 sur %n paragraphe de plus de 150 mots</numerusform>
        <numerusform>%1 sur %n paragraphes de plus de 150 mots</numerusform>
      </translation>
    </message>
    <message>
      <source>The paragraphs are short enough.</source>
      <translation>Les paragraphes sont assez courts.</translation>
    </message>
    <message numerus="yes">
      <source>Split the paragraphs of more than 150 words (the longest has %n).</source>
      <translation>
        <numerusform>Coupez les paragraphes de plus de 150 mots (le plus long en compte %n).</numerusform>
        <numerusform>Coupez les paragraphes de plus de 150 mots (le plus long en compte %n).</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n sentences are longer than 20 words</source>
      <extracomment>%1 of the text's %n sentences have more than 20 words</extracomment>
      <translation>
        <numerusform>%1 sur %n phrase de plus de 20 mots</numerusform>
        <numerusform>%1 sur %n phrases de plus de 20 mots</numerusform>
      </translation>
    </message>
    <message>
      <source>The sentences are short enough.</source>
      <translation>Les phrases sont assez courtes.</translation>
    </message>
    <message>
      <source>Shorten or split sentences: no more than a quarter should pass 20 words.</source>
      <translation>Raccourcissez ou coupez des phrases : pas plus d’un quart ne devrait dépasser 20 mots.</translation>
    </message>
    <message numerus="yes">
      <source>%n sentences in a row start with “%1”</source>
      <extracomment>%n sentences one after the other open with the word %1</extracomment>
      <translation>
        <numerusform>%n phrase de suite commence par « %1 »</numerusform>
        <numerusform>%n phrases de suite commencent par « %1 »</numerusform>
      </translation>
    </message>
    <message>
      <source>Vary how the sentences open: no three in a row should start with the same word.</source>
      <translation>Variez le début des phrases : trois phrases de suite ne devraient pas commencer par le même mot.</translation>
    </message>
    <message>
      <source>No three sentences in a row start alike</source>
      <translation>Aucune suite de trois phrases ne commence pareil</translation>
    </message>
    <message>
      <source>The sentences open with enough variety.</source>
      <translation>Les phrases commencent de façon assez variée.</translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n sentences are in the passive voice</source>
      <extracomment>%1 of the text's %n sentences hold a passive construction</extracomment>
      <translation>
        <numerusform>%1 sur %n phrase à la voix passive</numerusform>
        <numerusform>%1 sur %n phrases à la voix passive</numerusform>
      </translation>
    </message>
    <message>
      <source>Most sentences say who does what.</source>
      <translation>La plupart des phrases disent qui fait quoi.</translation>
    </message>
    <message>
      <source>Rewrite some passive sentences to say who does what: no more than one in ten.</source>
      <translation>Réécrivez quelques phrases passives pour dire qui fait quoi : pas plus d’une sur dix.</translation>
    </message>
    <message>
      <source>Transition words are judged from 200 words on.</source>
      <translation>Les mots de liaison sont évalués à partir de 200 mots.</translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n sentences hold a transition word</source>
      <extracomment>%1 of the text's %n sentences hold a linking word such as however</extracomment>
      <translation>
        <numerusform>%1 sur %n phrase avec un mot de liaison</numerusform>
        <numerusform>%1 sur %n phrases avec un mot de liaison</numerusform>
      </translation>
    </message>
    <message>
      <source>The sentences are well linked.</source>
      <translation>Les phrases sont bien reliées.</translation>
    </message>
    <message>
      <source>Link more sentences with words such as “however”, “so” or “for example”: at least three in ten.</source>
      <translation>Reliez davantage de phrases avec des mots comme « cependant », « donc » ou « par exemple » : au moins trois sur dix.</translation>
    </message>
    <message>
      <source>Flesch Reading Ease %1</source>
      <translation>Facilité de lecture de Flesch %1</translation>
    </message>
    <message>
      <source>The text is easy enough to read.</source>
      <translation>Le texte est assez facile à lire.</translation>
    </message>
    <message>
      <source>Make the text easier to read: shorter sentences and shorter words.</source>
      <translation>Rendez le texte plus facile à lire : des phrases et des mots plus courts.</translation>
    </message>
    <message numerus="yes">
      <source>%n characters</source>
      <translation>
        <numerusform>%n caractère</numerusform>
        <numerusform>%n caractères</numerusform>
      </translation>
    </message>
    <message>
      <source>There is text to check.</source>
      <translation>Il y a du texte à vérifier.</translation>
    </message>
    <message>
      <source>Write at least 50 characters: until then the other checks wait.</source>
      <translation>Écrivez au moins 50 caractères : d’ici là, les autres contrôles attendent.</translation>
    </message>
    <message>
      <source>No focus keyphrase</source>
      <translation>Aucune expression clé principale</translation>
    </message>
    <message>
      <source>Put the phrase the article should be found for first in Keyword/Phrases.</source>
      <translation>Indiquez en premier dans Mots-clés/expressions l’expression pour laquelle l’article doit être trouvé.</translation>
    </message>
    <message numerus="yes">
      <source>Content words in the keyphrase: %n</source>
      <extracomment>Words of the focus keyphrase that carry meaning (not the, of, for …)</extracomment>
      <translation>
        <numerusform>Mots porteurs de sens dans l’expression clé : %n</numerusform>
        <numerusform>Mots porteurs de sens dans l’expression clé : %n</numerusform>
      </translation>
    </message>
    <message>
      <source>A keyphrase of this length is easy to aim for.</source>
      <translation>Une expression clé de cette longueur est facile à viser.</translation>
    </message>
    <message>
      <source>Shorten the keyphrase to at most four words that carry meaning.</source>
      <translation>Raccourcissez l’expression clé à quatre mots porteurs de sens au plus.</translation>
    </message>
    <message>
      <source>The keyphrase is in the first paragraph</source>
      <translation>L’expression clé est dans le premier paragraphe</translation>
    </message>
    <message>
      <source>The opening says at once what the text is about.</source>
      <translation>L’ouverture dit tout de suite de quoi parle le texte.</translation>
    </message>
    <message>
      <source>The keyphrase's words are spread over the first paragraph</source>
      <translation>Les mots de l’expression clé sont dispersés dans le premier paragraphe</translation>
    </message>
    <message>
      <source>Bring the keyphrase's words together in one sentence of the first paragraph.</source>
      <translation>Réunissez les mots de l’expression clé dans une même phrase du premier paragraphe.</translation>
    </message>
    <message>
      <source>The keyphrase is not in the first paragraph</source>
      <translation>L’expression clé n’est pas dans le premier paragraphe</translation>
    </message>
    <message>
      <source>Use the keyphrase in the first paragraph, in one sentence.</source>
      <translation>Employez l’expression clé dans le premier paragraphe, dans une même phrase.</translation>
    </message>
    <message>
      <source>The title starts with the keyphrase</source>
      <translation>Le titre commence par l’expression clé</translation>
    </message>
    <message>
      <source>The title says first what the text is about.</source>
      <translation>Le titre dit d’abord de quoi parle le texte.</translation>
    </message>
    <message>
      <source>The keyphrase is in the title</source>
      <translation>L’expression clé est dans le titre</translation>
    </message>
    <message>
      <source>Move the keyphrase to the start of the title.</source>
      <translation>Placez l’expression clé au début du titre.</translation>
    </message>
    <message>
      <source>The keyphrase's words are in the title</source>
      <translation>Les mots de l’expression clé sont dans le titre</translation>
    </message>
    <message>
      <source>Use the keyphrase as it is, at the start of the title.</source>
      <translation>Employez l’expression clé telle quelle, au début du titre.</translation>
    </message>
    <message>
      <source>The keyphrase is not in the title</source>
      <translation>L’expression clé n’est pas dans le titre</translation>
    </message>
    <message>
      <source>Put the keyphrase at the start of the title.</source>
      <translation>Mettez l’expression clé au début du titre.</translation>
    </message>
    <message>
      <source>No title</source>
      <translation>Aucun titre</translation>
    </message>
    <message>
      <source>Give the article a title of 40 to 60 characters.</source>
      <translation>Donnez à l’article un titre de 40 à 60 caractères.</translation>
    </message>
    <message numerus="yes">
      <source>The title has %n characters</source>
      <translation>
        <numerusform>Le titre compte %n caractère</numerusform>
        <numerusform>Le titre compte %n caractères</numerusform>
      </translation>
    </message>
    <message>
      <source>Lengthen the title to 40 to 60 characters to use the space a search result gives it.</source>
      <translation>Allongez le titre à 40 à 60 caractères pour profiter de la place qu’un résultat de recherche lui donne.</translation>
    </message>
    <message>
      <source>The title fits a search result.</source>
      <translation>Le titre tient dans un résultat de recherche.</translation>
    </message>
    <message>
      <source>Shorten the title to at most 60 characters, or a search result cuts it.</source>
      <translation>Raccourcissez le titre à 60 caractères au plus, sinon un résultat de recherche le coupe.</translation>
    </message>
    <message>
      <source>The text is long enough.</source>
      <translation>Le texte est assez long.</translation>
    </message>
    <message>
      <source>Write at least 300 words.</source>
      <translation>Écrivez au moins 300 mots.</translation>
    </message>
    <message>
      <source>No subheadings</source>
      <translation>Aucun intertitre</translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n subheadings hold the keyphrase</source>
      <extracomment>%1 of the text's %n subheadings hold every content word of the focus keyphrase</extracomment>
      <translation>
        <numerusform>%1 sur %n intertitre avec l’expression clé</numerusform>
        <numerusform>%1 sur %n intertitres avec l’expression clé</numerusform>
      </translation>
    </message>
    <message>
      <source>The subheadings keep to the topic.</source>
      <translation>Les intertitres restent dans le sujet.</translation>
    </message>
    <message>
      <source>Use the keyphrase's words in more subheadings: three in ten or more.</source>
      <translation>Employez les mots de l’expression clé dans davantage d’intertitres : trois sur dix ou plus.</translation>
    </message>
    <message>
      <source>Use the keyphrase's words in fewer subheadings: no more than three in four.</source>
      <translation>Employez les mots de l’expression clé dans moins d’intertitres : pas plus de trois sur quatre.</translation>
    </message>
    <message>
      <source>Judged once there is more text.</source>
      <translation>Évalué dès qu’il y a plus de texte.</translation>
    </message>
    <message>
      <source>Similar articles</source>
      <translation>Articles similaires</translation>
    </message>
    <message>
      <source>Keyphrase used before</source>
      <translation>Expression clé déjà utilisée</translation>
    </message>
    <message>
      <source>Not compared with other articles</source>
      <translation>Non comparé aux autres articles</translation>
    </message>
    <message>
      <source>“%1” %2 %</source>
      <extracomment>An article and how much of the body it repeats, e.g. “Title” 34 %</extracomment>
      <translation>« %1 » %2 %</translation>
    </message>
    <message>
      <source>“%1”</source>
      <translation>« %1 »</translation>
    </message>
    <message numerus="yes">
      <source>%n more</source>
      <extracomment>After the named articles: how many more there are</extracomment>
      <translation>
        <numerusform>%n autre</numerusform>
        <numerusform>%n autres</numerusform>
      </translation>
    </message>
    <message>
      <source>Under 10 % in common with every other article</source>
      <translation>Moins de 10 % en commun avec chacun des autres articles</translation>
    </message>
    <message>
      <source>The text is your own.</source>
      <translation>Le texte est original.</translation>
    </message>
    <message>
      <source>Repeated from %1</source>
      <extracomment>%1 names the most similar articles and how much of this body each repeats</extracomment>
      <translation>Passages en commun avec %1</translation>
    </message>
    <message>
      <source>Rewrite the repeated passages: search engines count it as duplicate content.</source>
      <translation>Réécrivez les passages repris : les moteurs de recherche les considèrent comme du contenu dupliqué.</translation>
    </message>
    <message>
      <source>Rewrite some of the repeated passages.</source>
      <translation>Réécrivez une partie des passages repris.</translation>
    </message>
    <message>
      <source>No other article has this focus keyphrase</source>
      <translation>Aucun autre article n’a cette expression clé principale</translation>
    </message>
    <message>
      <source>Also the focus of %1</source>
      <extracomment>%1 names the other articles with the same focus keyphrase</extracomment>
      <translation>Également l’expression clé principale de %1</translation>
    </message>
    <message>
      <source>Choose another focus keyphrase: two articles on one phrase compete with each other.</source>
      <translation>Choisissez une autre expression clé principale : deux articles sur la même expression se font concurrence.</translation>
    </message>
  </context>
  <context>
    <name>DensityBand</name>
    <message>
      <source>low</source>
      <extracomment>A keyword phrase's density band: used too rarely for the length of the body</extracomment>
      <translation>faible</translation>
    </message>
    <message>
      <source>good</source>
      <translation>bonne</translation>
    </message>
    <message>
      <source>high</source>
      <translation>élevée</translation>
    </message>
    <message>
      <source>stuffing</source>
      <extracomment>A keyword phrase's density band: used so often it reads as keyword stuffing</extracomment>
      <translation>bourrage</translation>
    </message>
  </context>
  <context>
    <name>EditorSpelling</name>
    <message>
      <source>Spelling</source>
      <translation>Orthographe</translation>
    </message>
    <message>
      <source>No spelling dictionary found: install hunspell-en-us</source>
      <extracomment>hunspell-en-us is the name of a package to install; keep it as it is</extracomment>
      <translation>Aucun dictionnaire orthographique trouvé : installez hunspell-en-us</translation>
    </message>
    <message>
      <source>The %1 spelling dictionary cannot be read</source>
      <extracomment>%1 is a language code, such as en_US</extracomment>
      <translation>Le dictionnaire orthographique %1 ne peut pas être lu</translation>
    </message>
    <message>
      <source>(No suggestions)</source>
      <translation>(Aucune suggestion)</translation>
    </message>
    <message>
      <source>Add to Dictionary</source>
      <translation>Ajouter au dictionnaire</translation>
    </message>
    <message>
      <source>Ignore</source>
      <extracomment>Accept a misspelled word in this editor only, for as long as it is open</extracomment>
      <translation>Ignorer</translation>
    </message>
    <message>
      <source>Check Spelling</source>
      <translation>Vérifier l’orthographe</translation>
    </message>
    <message>
      <source>Spelling Language</source>
      <translation>Langue de l’orthographe</translation>
    </message>
  </context>
  <context>
    <name>EditorStatistics</name>
    <message>
      <source>%1 %</source>
      <extracomment>A share of the body's words, such as "2.5 %"</extracomment>
      <translation>%1 %</translation>
    </message>
    <message>
      <source>%1 s</source>
      <extracomment>Reading time in seconds</extracomment>
      <translation>%1 s</translation>
    </message>
    <message>
      <source>%1 min %2 s</source>
      <extracomment>Reading time in minutes and seconds</extracomment>
      <translation>%1 min %2 s</translation>
    </message>
    <message>
      <source>yes</source>
      <translation>oui</translation>
    </message>
    <message>
      <source>no</source>
      <translation>non</translation>
    </message>
    <message>
      <source>%1: click or press Ctrl+K for details</source>
      <extracomment>The tooltip of a status bar panel; %1 is the panel's name</extracomment>
      <translation>%1 : cliquez ou appuyez sur Ctrl+K pour les détails</translation>
    </message>
    <message>
      <source>Keyword density</source>
      <translation>Densité des mots-clés</translation>
    </message>
    <message>
      <source>Readability</source>
      <extracomment>The checklist's group of readability checks</extracomment>
      <translation>Lisibilité</translation>
    </message>
    <message>
      <source>Keywords and Readability</source>
      <translation>Mots-clés et lisibilité</translation>
    </message>
    <message>
      <source>Keyword phrases</source>
      <translation>Expressions clés</translation>
    </message>
    <message>
      <source>Phrase</source>
      <extracomment>The column of keyword phrases</extracomment>
      <translation>Expression</translation>
    </message>
    <message>
      <source>Count</source>
      <extracomment>The column of how often each phrase occurs in the body</extracomment>
      <translation>Occurrences</translation>
    </message>
    <message>
      <source>Density</source>
      <extracomment>The column of each phrase's share of the body's words</extracomment>
      <translation>Densité</translation>
    </message>
    <message>
      <source>Band</source>
      <extracomment>The column of whether each phrase's density is low, good, high or stuffing</extracomment>
      <translation>Niveau</translation>
    </message>
    <message>
      <source>In title</source>
      <translation>Dans le titre</translation>
    </message>
    <message>
      <source>In first paragraph</source>
      <translation>Dans le premier paragraphe</translation>
    </message>
    <message numerus="yes">
      <source>Only the first %n phrases are counted.</source>
      <extracomment>Under the keyword table when the Keyword/Phrases field holds more phrases than that</extracomment>
      <translation>
        <numerusform>Seule la première %n expression est comptée.</numerusform>
        <numerusform>Seules les %n premières expressions sont comptées.</numerusform>
      </translation>
    </message>
    <message>
      <source>Readability figures</source>
      <translation>Indicateurs de lisibilité</translation>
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
        <numerusform>Mots-clés : %n expression</numerusform>
        <numerusform>Mots-clés : %n expressions</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>Keywords: %1 of %n in range</source>
      <extracomment>The keyword panel: %1 of the %n phrases are as dense as they should be</extracomment>
      <translation>
        <numerusform>Mots-clés : %1 sur %n dans la cible</numerusform>
        <numerusform>Mots-clés : %1 sur %n dans la cible</numerusform>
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
        <numerusform>moins de %n mot</numerusform>
        <numerusform>moins de %n mots</numerusform>
      </translation>
    </message>
    <message>
      <source>Words</source>
      <translation>Mots</translation>
    </message>
    <message>
      <source>Sentences</source>
      <translation>Phrases</translation>
    </message>
    <message>
      <source>Average sentence length</source>
      <translation>Longueur moyenne des phrases</translation>
    </message>
    <message>
      <source>%1 words</source>
      <extracomment>The average sentence length; %1 is a number with one decimal, such as 12.5</extracomment>
      <translation>%1 mots</translation>
    </message>
    <message>
      <source>Reading time (238 words a minute)</source>
      <translation>Temps de lecture (238 mots par minute)</translation>
    </message>
    <message>
      <source>LIX</source>
      <translation>LIX</translation>
    </message>
    <message>
      <source>Coleman–Liau index</source>
      <translation>Indice de Coleman-Liau</translation>
    </message>
    <message>
      <source>Flesch Reading Ease</source>
      <translation>Facilité de lecture de Flesch</translation>
    </message>
    <message>
      <source>%1: %2. %3</source>
      <extracomment>How a screen reader reads a checklist row: the check, its light and figure</extracomment>
      <translation>%1 : %2. %3</translation>
    </message>
    <message>
      <source>%1: %2. %3. %4</source>
      <extracomment>How a screen reader reads a checklist row: the check, its light, its figure and its advice</extracomment>
      <translation>%1 : %2. %3. %4</translation>
    </message>
    <message>
      <source>Checklist</source>
      <translation>Liste de vérification</translation>
    </message>
    <message>
      <source>Light</source>
      <extracomment>The checklist's column of each check's light: Good, Improve, Problem</extracomment>
      <translation>Évaluation</translation>
    </message>
    <message>
      <source>Check</source>
      <extracomment>The checklist's column of the checks' names</extracomment>
      <translation>Vérification</translation>
    </message>
    <message>
      <source>What to do</source>
      <extracomment>The checklist's column of each check's figure and advice</extracomment>
      <translation>Que faire</translation>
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
        <numerusform>%1 · %n à améliorer</numerusform>
        <numerusform>%1 · %n à améliorer</numerusform>
      </translation>
    </message>
    <message>
      <source>%1 · all good</source>
      <extracomment>The readability panel: its scores, every readability check passed</extracomment>
      <translation>%1 · tout est bon</translation>
    </message>
  </context>
  <context>
    <name>ExportOutcome</name>
    <message numerus="yes">
      <source>Exported %Ln articles to “%1”.</source>
      <translation>
        <numerusform>%Ln article exporté vers « %1 ».</numerusform>
        <numerusform>%Ln articles exportés vers « %1 ».</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%Ln articles could not be read and were left out:</source>
      <translation>
        <numerusform>%Ln article n’a pas pu être lu et a été ignoré :</numerusform>
        <numerusform>%Ln articles n’ont pas pu être lus et ont été ignorés :</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>ExportPlan</name>
    <message>
      <source>Article</source>
      <extracomment>The file name of an exported article whose title gives none</extracomment>
      <translation>Article</translation>
    </message>
    <message numerus="yes">
      <source>%Ln of the files to export already exist in “%1”. Replace them?</source>
      <translation>
        <numerusform>%Ln des fichiers à exporter existe déjà dans « %1 ». Le remplacer ?</numerusform>
        <numerusform>%Ln des fichiers à exporter existent déjà dans « %1 ». Les remplacer ?</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>Language</name>
    <message>
      <source>English</source>
      <translation>Anglais</translation>
    </message>
    <message>
      <source>German</source>
      <translation>Allemand</translation>
    </message>
    <message>
      <source>French</source>
      <translation>Français</translation>
    </message>
    <message>
      <source>Spanish</source>
      <translation>Espagnol</translation>
    </message>
    <message>
      <source>Portuguese</source>
      <translation>Portugais</translation>
    </message>
    <message>
      <source>Italian</source>
      <translation>Italien</translation>
    </message>
    <message>
      <source>Dutch</source>
      <translation>Néerlandais</translation>
    </message>
  </context>
  <context>
    <name>MessageBar</name>
    <message>
      <source>&amp;Undo</source>
      <translation>&amp;Annuler</translation>
    </message>
  </context>
  <context>
    <name>PenwispError</name>
    <message>
      <source>Unable to write to %1</source>
      <extracomment>%1 is a file's path</extracomment>
      <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
      <source>This folder is read-only: changes cannot be saved</source>
      <translation>Ce dossier est en lecture seule : les modifications ne peuvent pas être enregistrées</translation>
    </message>
    <message>
      <source>Cannot create file "%1". %2</source>
      <extracomment>%1 is a file's path, %2 the reason, a sentence of its own</extracomment>
      <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
      <source>Cannot open file "%1". %2</source>
      <extracomment>%1 is a file's path, %2 the reason, a sentence of its own</extracomment>
      <translation>Impossible d’ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
      <source>'%1' is not a valid integer value</source>
      <translation>« %1 » n’est pas un nombre entier valide</translation>
    </message>
    <message>
      <source>Not a regular file</source>
      <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
      <source>Cannot delete file "%1". %2</source>
      <extracomment>%1 is a file's path, %2 the reason, a sentence of its own</extracomment>
      <translation>Impossible de supprimer le fichier « %1 ». %2</translation>
    </message>
    <message>
      <source>It is no longer in the trash</source>
      <translation>Il n’est plus dans la corbeille</translation>
    </message>
    <message>
      <source>No trash can take it</source>
      <translation>Aucune corbeille ne peut l’accueillir</translation>
    </message>
    <message>
      <source>Cannot make the document: %1</source>
      <extracomment>%1 is the reason given by the zip library, in English</extracomment>
      <translation>Impossible de créer le document : %1</translation>
    </message>
    <message numerus="yes">
      <source>The %Ln files exported before it are kept.</source>
      <extracomment>After the error of a file that could not be exported</extracomment>
      <translation>
        <numerusform>%Ln fichier exporté avant celui-ci est conservé.</numerusform>
        <numerusform>Les %Ln fichiers exportés avant celui-ci sont conservés.</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>SearchBar</name>
    <message>
      <source>Search articles</source>
      <translation>Rechercher des articles</translation>
    </message>
    <message>
      <source>Close the search (Esc)</source>
      <translation>Fermer la recherche (Échap)</translation>
    </message>
    <message>
      <source>Close search</source>
      <translation>Fermer la recherche</translation>
    </message>
    <message>
      <source>%1 of %2</source>
      <extracomment>How many articles the search leaves, of how many there are.</extracomment>
      <translation>%1 sur %2</translation>
    </message>
    <message numerus="yes">
      <source>%1 of %2 (%3 in titles)</source>
      <extracomment>How many articles the search leaves, of how many there are, and how many of them hold every word in their title, niche or keywords (the rest in their text).</extracomment>
      <translation>
        <numerusform>%1 sur %2 (dont %3 dans le titre)</numerusform>
        <numerusform>%1 sur %2 (dont %3 dans les titres)</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%1 · %2 completed hidden</source>
      <extracomment>%1 is the count above; %2 how many completed articles also match but are hidden.</extracomment>
      <translation>
        <numerusform>%1 · %2 terminé masqué</numerusform>
        <numerusform>%1 · %2 terminés masqués</numerusform>
      </translation>
    </message>
    <message>
      <source>Clear search</source>
      <translation>Effacer la recherche</translation>
    </message>
  </context>
  <context>
    <name>SingleInstance</name>
    <message>
      <source>Penwisp is already running on the folder %1.</source>
      <translation>Penwisp est déjà ouvert sur le dossier %1.</translation>
    </message>
    <message>
      <source>Penwisp cannot open the folder %1: its lock file cannot be made there.</source>
      <translation>Penwisp ne peut pas ouvrir le dossier %1 : son fichier de verrouillage ne peut pas y être créé.</translation>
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
      <translation>Défini par l’application principale</translation>
    </message>
    <message>
      <source>Articles</source>
      <translation>Liste des articles</translation>
    </message>
    <message>
      <source>Link One, Font, Color, Position will be set by master app</source>
      <extracomment>A link's stand-in until the branding of the program file puts its own text, font, colour and place here</extracomment>
      <translation>Premier lien : police, couleur et position définies par l’application principale</translation>
    </message>
    <message>
      <source>Link Two, Font, Color, Position will be set by master app</source>
      <extracomment>A link's stand-in until the branding of the program file puts its own text, font, colour and place here</extracomment>
      <translation>Deuxième lien : police, couleur et position définies par l’application principale</translation>
    </message>
    <message>
      <source>&amp;Articles</source>
      <translation>&amp;Articles</translation>
    </message>
    <message>
      <source>&amp;View</source>
      <translation>Affic&amp;hage</translation>
    </message>
    <message>
      <source>&amp;New Article</source>
      <translation>&amp;Nouvel article</translation>
    </message>
    <message>
      <source>&amp;Edit Article</source>
      <translation>&amp;Modifier l’article</translation>
    </message>
    <message>
      <source>&amp;Delete Article</source>
      <translation>&amp;Supprimer l’article</translation>
    </message>
    <message>
      <source>&amp;Find Article</source>
      <translation>&amp;Rechercher un article</translation>
    </message>
    <message>
      <source>&amp;Quit</source>
      <translation>&amp;Quitter</translation>
    </message>
    <message>
      <source>&amp;Hide Completed Articles</source>
      <translation>&amp;Masquer les articles terminés</translation>
    </message>
    <message>
      <source>&amp;Summary</source>
      <translation>&amp;Récapitulatif</translation>
    </message>
    <message>
      <source>S&amp;chedule</source>
      <translation>Ra&amp;ppel</translation>
    </message>
    <message>
      <source>&amp;Undo Delete</source>
      <translation>&amp;Annuler la suppression</translation>
    </message>
    <message>
      <source>An article with unsaved changes is open, and they cannot be kept as a draft.

Quit and lose them?</source>
      <translation>Un article ouvert contient des modifications non enregistrées, qui ne peuvent pas être conservées comme brouillon.

Quitter et les perdre ?</translation>
    </message>
    <message>
      <source>An article with unsaved changes is open; they are kept as a draft for the next start.

Are you sure you want to quit?</source>
      <translation>Un article ouvert contient des modifications non enregistrées ; elles sont conservées comme brouillon pour le prochain démarrage.

Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
      <source>Are you sure you want to quit?</source>
      <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
      <source>d MMM yyyy HH:mm</source>
      <extracomment>How the question offering a draft gives the time it was kept (QDateTime format).</extracomment>
      <translation>d MMM yyyy à HH:mm</translation>
    </message>
    <message>
      <source>Unsaved Draft</source>
      <translation>Brouillon non enregistré</translation>
    </message>
    <message>
      <source>An unsaved draft of “%1” from %2 was found. Restore it?</source>
      <translation>Un brouillon non enregistré de « %1 » du %2 a été trouvé. Le restaurer ?</translation>
    </message>
    <message>
      <source>Restore</source>
      <translation>Restaurer</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>Abandonner</translation>
    </message>
    <message>
      <source>E&amp;xport Article…</source>
      <translation>E&amp;xporter l’article…</translation>
    </message>
    <message>
      <source>Export &amp;Shown Articles…</source>
      <translation>Exporter les articles &amp;affichés…</translation>
    </message>
  </context>
  <context>
    <name>TFrmSchedule</name>
    <message>
      <source>Schedule Pop Up</source>
      <translation>Planifier le rappel</translation>
    </message>
    <message>
      <source>Select Option:</source>
      <extracomment>Label of the list of how often the reminder brings the main window forward.</extracomment>
      <translation>Choisissez une option :</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
    <message>
      <source>Disable Pop Up</source>
      <extracomment>The reminder option that switches it off.</extracomment>
      <translation>Désactiver le rappel</translation>
    </message>
    <message numerus="yes">
      <source>Pop Up Every %Ln Minutes</source>
      <extracomment>A reminder interval; %Ln is 15 or 30.</extracomment>
      <translation>
        <numerusform>Rappel à %Ln minute d’intervalle</numerusform>
        <numerusform>Rappel toutes les %Ln minutes</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>Pop Up Every %Ln Hour</source>
      <extracomment>The one-hour reminder interval; %Ln is always 1.</extracomment>
      <translation>
        <numerusform>Rappel à %Ln heure d’intervalle</numerusform>
        <numerusform>Rappel toutes les %Ln heures</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>Pop Up Every %Ln Hours</source>
      <extracomment>A reminder interval; %Ln is 6, 12 or 24.</extracomment>
      <translation>
        <numerusform>Rappel à %Ln heure d’intervalle</numerusform>
        <numerusform>Rappel toutes les %Ln heures</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>TFrmSummary</name>
    <message>
      <source>Articles Summary</source>
      <translation>Récapitulatif des articles</translation>
    </message>
    <message>
      <source>Summary</source>
      <extracomment>What screen readers call the memo holding the report of every article.</extracomment>
      <translation>Récapitulatif</translation>
    </message>
    <message>
      <source>WordWrap</source>
      <extracomment>Wraps the report's long lines to the window's width.</extracomment>
      <translation>Retour à la ligne</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>Enregistrer</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Fermer</translation>
    </message>
    <message>
      <source>Select File Name</source>
      <extracomment>Caption of the dialog that saves the summary.</extracomment>
      <translation>Choisir le nom du fichier</translation>
    </message>
    <message>
      <source>Text Files</source>
      <extracomment>The kind of file the summary is saved as, shown in the Save dialog's list of types.</extracomment>
      <translation>Fichiers texte</translation>
    </message>
    <message>
      <source>Saving the summary…</source>
      <translation>Enregistrement du récapitulatif…</translation>
    </message>
    <message>
      <source>Cancel</source>
      <extracomment>The button that stops saving the summary, leaving the chosen file as it was.</extracomment>
      <translation>Annuler</translation>
    </message>
  </context>
  <context>
    <name>TFrmTask</name>
    <message>
      <source>Article Properties</source>
      <translation>Propriétés de l’article</translation>
    </message>
    <message>
      <source>Title:</source>
      <translation>Titre :</translation>
    </message>
    <message>
      <source>Title</source>
      <translation>Titre</translation>
    </message>
    <message>
      <source>Status:</source>
      <translation>État :</translation>
    </message>
    <message>
      <source>Completed</source>
      <extracomment>The check box that marks the article as finished</extracomment>
      <translation>Terminé</translation>
    </message>
    <message>
      <source>Niche:</source>
      <translation>Niche :</translation>
    </message>
    <message>
      <source>Niche</source>
      <translation>Niche</translation>
    </message>
    <message>
      <source>Keyword/Phrases:</source>
      <translation>Mots-clés/expressions :</translation>
    </message>
    <message>
      <source>Keyword/Phrases</source>
      <translation>Mots-clés/expressions</translation>
    </message>
    <message>
      <source>Author Resource Box:</source>
      <translation>Encadré de l’auteur :</translation>
    </message>
    <message>
      <source>WordWrap</source>
      <extracomment>Wraps the long lines of the article's memos to their width</extracomment>
      <translation>Retour à la ligne</translation>
    </message>
    <message>
      <source>Author Resource Box</source>
      <translation>Encadré de l’auteur</translation>
    </message>
    <message>
      <source>Article Body:</source>
      <translation>Corps de l’article :</translation>
    </message>
    <message>
      <source>Article Body</source>
      <translation>Corps de l’article</translation>
    </message>
    <message>
      <source>Link One, Font, Color, Position will be set by master app</source>
      <extracomment>A link's stand-in until the branding of the program file puts its own text, font, colour and place here</extracomment>
      <translation>Premier lien : police, couleur et position définies par l’application principale</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
    <message>
      <source>Draft</source>
      <extracomment>What screen readers call the status bar's note on whether unsaved changes are kept as a draft</extracomment>
      <translation>Brouillon</translation>
    </message>
    <message>
      <source>Save the article (%1 or %2)</source>
      <extracomment>Tool tip of the editor's OK button; %1 and %2 are its keys, as in "Ctrl+S"</extracomment>
      <translation>Enregistrer l’article (%1 ou %2)</translation>
    </message>
    <message>
      <source>Unsaved changes are not being kept as a draft</source>
      <translation>Les modifications non enregistrées ne sont pas conservées comme brouillon</translation>
    </message>
    <message>
      <source>Unsaved changes are kept as a draft in %1</source>
      <translation>Les modifications non enregistrées sont conservées comme brouillon dans %1</translation>
    </message>
    <message>
      <source>Discard the changes to this article?</source>
      <translation>Abandonner les modifications de cet article ?</translation>
    </message>
    <message>
      <source>Information</source>
      <extracomment>Caption of the box that refuses an article without a title</extracomment>
      <translation>Attention</translation>
    </message>
    <message>
      <source>Please, enter a task title!</source>
      <translation>Veuillez saisir un titre !</translation>
    </message>
    <message>
      <source>This article was changed outside Penwisp after you opened it. Replace it with your version?</source>
      <translation>Cet article a été modifié en dehors de Penwisp depuis que vous l’avez ouvert. Le remplacer par votre version ?</translation>
    </message>
    <message numerus="yes">
      <source>%n words</source>
      <extracomment>The running word count of the article's body, in the status bar.</extracomment>
      <translation>
        <numerusform>%n mot</numerusform>
        <numerusform>%n mots</numerusform>
      </translation>
    </message>
    <message>
      <source>Copy Article as HTML</source>
      <translation>Copier l’article en HTML</translation>
    </message>
    <message>
      <source>Copy Article as Markdown</source>
      <translation>Copier l’article en Markdown</translation>
    </message>
  </context>
  <context>
    <name>Territory</name>
    <message>
      <source>United States</source>
      <translation>États-Unis</translation>
    </message>
    <message>
      <source>United Kingdom</source>
      <translation>Royaume-Uni</translation>
    </message>
    <message>
      <source>Canada</source>
      <translation>Canada</translation>
    </message>
    <message>
      <source>Australia</source>
      <translation>Australie</translation>
    </message>
    <message>
      <source>New Zealand</source>
      <translation>Nouvelle-Zélande</translation>
    </message>
    <message>
      <source>Ireland</source>
      <translation>Irlande</translation>
    </message>
    <message>
      <source>India</source>
      <translation>Inde</translation>
    </message>
    <message>
      <source>South Africa</source>
      <translation>Afrique du Sud</translation>
    </message>
    <message>
      <source>Germany</source>
      <translation>Allemagne</translation>
    </message>
    <message>
      <source>Austria</source>
      <translation>Autriche</translation>
    </message>
    <message>
      <source>Switzerland</source>
      <translation>Suisse</translation>
    </message>
    <message>
      <source>Belgium</source>
      <translation>Belgique</translation>
    </message>
    <message>
      <source>Luxembourg</source>
      <translation>Luxembourg</translation>
    </message>
    <message>
      <source>Liechtenstein</source>
      <translation>Liechtenstein</translation>
    </message>
    <message>
      <source>France</source>
      <translation>France</translation>
    </message>
    <message>
      <source>Monaco</source>
      <translation>Monaco</translation>
    </message>
    <message>
      <source>Spain</source>
      <translation>Espagne</translation>
    </message>
    <message>
      <source>Mexico</source>
      <translation>Mexique</translation>
    </message>
    <message>
      <source>Argentina</source>
      <translation>Argentine</translation>
    </message>
    <message>
      <source>Bolivia</source>
      <translation>Bolivie</translation>
    </message>
    <message>
      <source>Chile</source>
      <translation>Chili</translation>
    </message>
    <message>
      <source>Colombia</source>
      <translation>Colombie</translation>
    </message>
    <message>
      <source>Costa Rica</source>
      <translation>Costa Rica</translation>
    </message>
    <message>
      <source>Cuba</source>
      <translation>Cuba</translation>
    </message>
    <message>
      <source>Dominican Republic</source>
      <translation>République dominicaine</translation>
    </message>
    <message>
      <source>Ecuador</source>
      <translation>Équateur</translation>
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
      <translation>Pérou</translation>
    </message>
    <message>
      <source>Puerto Rico</source>
      <translation>Porto Rico</translation>
    </message>
    <message>
      <source>Paraguay</source>
      <translation>Paraguay</translation>
    </message>
    <message>
      <source>El Salvador</source>
      <translation>Salvador</translation>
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
      <translation>Brésil</translation>
    </message>
    <message>
      <source>Portugal</source>
      <translation>Portugal</translation>
    </message>
    <message>
      <source>Italy</source>
      <translation>Italie</translation>
    </message>
    <message>
      <source>Netherlands</source>
      <translation>Pays-Bas</translation>
    </message>
  </context>
  <context>
    <name>penwisp-check</name>
    <message numerus="yes">
      <source>%1: %n words</source>
      <translation>
        <numerusform>%1 : %n mot</numerusform>
        <numerusform>%1 : %n mots</numerusform>
      </translation>
    </message>
    <message>
      <source>SEO</source>
      <translation>SEO</translation>
    </message>
    <message>
      <source>Readability</source>
      <translation>Lisibilité</translation>
    </message>
    <message>
      <source>Runs the writing checklist (SEO and readability) over article bodies.</source>
      <translation>Passe les corps d’articles à la liste de contrôle de rédaction (SEO et lisibilité).</translation>
    </message>
    <message>
      <source>The article's title.</source>
      <translation>Le titre de l’article.</translation>
    </message>
    <message>
      <source>title</source>
      <translation>titre</translation>
    </message>
    <message>
      <source>The keyword phrases; the first is the focus.</source>
      <translation>Les expressions clés ; la première est l’expression principale.</translation>
    </message>
    <message>
      <source>phrases</source>
      <translation>expressions</translation>
    </message>
    <message>
      <source>The text's language (default: en).</source>
      <translation>La langue du texte (par défaut : en).</translation>
    </message>
    <message>
      <source>code</source>
      <translation>langue</translation>
    </message>
    <message>
      <source>One JSON object per file.</source>
      <translation>Un objet JSON par fichier.</translation>
    </message>
    <message>
      <source>Text files to check.</source>
      <translation>Fichiers texte à vérifier.</translation>
    </message>
    <message>
      <source>No file to check.</source>
      <translation>Aucun fichier à vérifier.</translation>
    </message>
    <message>
      <source>A program folder (holding Articles) whose articles the bodies are compared with.</source>
      <translation>Un dossier du programme (avec le dossier Articles) dont les articles sont comparés aux textes.</translation>
    </message>
    <message>
      <source>folder</source>
      <translation>dossier</translation>
    </message>
    <message>
      <source>No Articles folder in %1</source>
      <translation>Aucun dossier Articles dans %1</translation>
    </message>
  </context>
</TS>
