<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
  <context>
    <name>ArticleDelivery</name>
    <message>
      <source>Export Article</source>
      <extracomment>Caption of the dialog that exports the selected article to a file</extracomment>
      <translation>Exportar artículo</translation>
    </message>
    <message>
      <source>The list shows no article to export.</source>
      <translation>La lista no muestra ningún artículo que exportar.</translation>
    </message>
    <message>
      <source>Export Shown Articles</source>
      <extracomment>Caption of the dialog that picks the folder the shown articles are exported to</extracomment>
      <translation>Exportar los artículos mostrados</translation>
    </message>
    <message>
      <source>Replace</source>
      <extracomment>Replaces the existing files with the exported articles</extracomment>
      <translation>Reemplazar</translation>
    </message>
    <message>
      <source>Keep Both</source>
      <extracomment>Exports under new names, " (2)" and so on, leaving the existing files as they are</extracomment>
      <translation>Conservar ambos</translation>
    </message>
    <message>
      <source>Exporting the articles…</source>
      <translation>Exportando los artículos…</translation>
    </message>
    <message>
      <source>Cancel</source>
      <extracomment>The button that stops exporting articles; the files not yet whole are dropped</extracomment>
      <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
      <source>The export was cancelled; %Ln files had been exported.</source>
      <translation>
        <numerusform>Se canceló la exportación; ya se había exportado %Ln archivo.</numerusform>
        <numerusform>Se canceló la exportación; ya se habían exportado %Ln archivos.</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>ArticleFormats</name>
    <message>
      <source>Web Page</source>
      <extracomment>A kind of file an article is exported as, in the file dialog's list of types</extracomment>
      <translation>Página web</translation>
    </message>
    <message>
      <source>Markdown</source>
      <extracomment>A kind of file an article is exported as, in the file dialog's list of types</extracomment>
      <translation>Markdown</translation>
    </message>
    <message>
      <source>OpenDocument Text</source>
      <extracomment>A kind of file an article is exported as, in the file dialog's list of types</extracomment>
      <translation>Texto OpenDocument</translation>
    </message>
    <message>
      <source>Word Document</source>
      <extracomment>A kind of file an article is exported as, in the file dialog's list of types</extracomment>
      <translation>Documento de Word</translation>
    </message>
    <message>
      <source>Plain Text</source>
      <extracomment>A kind of file an article is exported as, in the file dialog's list of types</extracomment>
      <translation>Texto sin formato</translation>
    </message>
  </context>
  <context>
    <name>ArticleLibrary</name>
    <message>
      <source>Marked “%1” as completed.</source>
      <translation>«%1» marcado como completado.</translation>
    </message>
    <message>
      <source>“%1” cannot be moved to the trash. Delete it permanently?</source>
      <extracomment>%1 is the article's title</extracomment>
      <translation>«%1» no se puede mover a la papelera. ¿Eliminarlo definitivamente?</translation>
    </message>
    <message>
      <source>Moved “%1” to the trash.</source>
      <translation>«%1» movido a la papelera.</translation>
    </message>
    <message>
      <source>Deleted “%1”.</source>
      <translation>«%1» eliminado.</translation>
    </message>
    <message>
      <source>“%1” cannot be restored: part of it is no longer in the trash.</source>
      <extracomment>%1 is the article's title</extracomment>
      <translation>«%1» no se puede restaurar: parte de él ya no está en la papelera.</translation>
    </message>
  </context>
  <context>
    <name>ArticleListModel</name>
    <message>
      <source>Completed</source>
      <extracomment>Header of the article list's column of ticks.</extracomment>
      <translation>Completado</translation>
    </message>
    <message>
      <source>Article Title</source>
      <translation>Título del artículo</translation>
    </message>
    <message>
      <source>Niche</source>
      <extracomment>Header of the column of the articles' niches (the market an article is for).</extracomment>
      <translation>Nicho</translation>
    </message>
    <message>
      <source>WordCount</source>
      <extracomment>Header of the column of the articles' word counts.</extracomment>
      <translation>Palabras</translation>
    </message>
    <message>
      <source>TaskName</source>
      <extracomment>Header of the column, kept out of sight, of the articles' file names.</extracomment>
      <translation>Nombre del archivo</translation>
    </message>
  </context>
  <context>
    <name>AskYesNo</name>
    <message>
      <source>Confirm</source>
      <extracomment>Caption of the box that asks the writer a yes-or-no question.</extracomment>
      <translation>Confirmar</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>&amp;Sí</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>&amp;No</translation>
    </message>
  </context>
  <context>
    <name>Checklist</name>
    <message>
      <source>Subheading distribution</source>
      <translation>Distribución de los subtítulos</translation>
    </message>
    <message>
      <source>Paragraph length</source>
      <translation>Longitud de los párrafos</translation>
    </message>
    <message>
      <source>Sentence length</source>
      <translation>Longitud de las oraciones</translation>
    </message>
    <message>
      <source>Consecutive sentences</source>
      <translation>Oraciones consecutivas</translation>
    </message>
    <message>
      <source>Passive voice</source>
      <translation>Voz pasiva</translation>
    </message>
    <message>
      <source>Transition words</source>
      <translation>Conectores</translation>
    </message>
    <message>
      <source>Flesch Reading Ease</source>
      <translation>Facilidad de lectura de Flesch</translation>
    </message>
    <message>
      <source>Enough text</source>
      <extracomment>A checklist row: whether the text is long enough to be checked at all</extracomment>
      <translation>Texto suficiente</translation>
    </message>
    <message>
      <source>Keyphrase length</source>
      <translation>Longitud de la frase clave</translation>
    </message>
    <message>
      <source>Keyphrase density</source>
      <translation>Densidad de la frase clave</translation>
    </message>
    <message>
      <source>Keyphrase in introduction</source>
      <translation>Frase clave en la introducción</translation>
    </message>
    <message>
      <source>Keyphrase in title</source>
      <translation>Frase clave en el título</translation>
    </message>
    <message>
      <source>Title length</source>
      <translation>Longitud del título</translation>
    </message>
    <message>
      <source>Text length</source>
      <translation>Longitud del texto</translation>
    </message>
    <message>
      <source>Keyphrase in subheadings</source>
      <translation>Frase clave en los subtítulos</translation>
    </message>
    <message>
      <source>Good</source>
      <extracomment>A checklist row's light as a word: nothing to change</extracomment>
      <translation>Bien</translation>
    </message>
    <message>
      <source>Improve</source>
      <extracomment>A checklist row's light as a word: worth changing</extracomment>
      <translation>Mejorable</translation>
    </message>
    <message>
      <source>Problem</source>
      <extracomment>A checklist row's light as a word: needs changing</extracomment>
      <translation>Problema</translation>
    </message>
    <message>
      <source>Not checked</source>
      <extracomment>A checklist row's light as a word: the check does not apply to this text</extracomment>
      <translation>Sin comprobar</translation>
    </message>
    <message>
      <source>Not available for this language</source>
      <translation>No disponible para este idioma</translation>
    </message>
    <message numerus="yes">
      <source>%n words</source>
      <translation>
        <numerusform>%n palabra</numerusform>
        <numerusform>%n palabras</numerusform>
      </translation>
    </message>
    <message>
      <source>The density is judged from 100 words on.</source>
      <translation>La densidad se evalúa a partir de 100 palabras.</translation>
    </message>
    <message>
      <source>Keyphrase density %1 %</source>
      <extracomment>%1 is the keyphrase's share of the words, in percent</extracomment>
      <translation>Densidad de la frase clave %1 %</translation>
    </message>
    <message numerus="yes">
      <source>found %n times; for %1 words, %2 to %3 is good</source>
      <translation>
        <numerusform>encontrada %n vez; para %1 palabras, de %2 a %3 está bien</numerusform>
        <numerusform>encontrada %n veces; para %1 palabras, de %2 a %3 está bien</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>found %n times; this text is too short for the phrase to be judged well</source>
      <translation>
        <numerusform>encontrada %n vez; el texto es demasiado corto para juzgar bien la frase</numerusform>
        <numerusform>encontrada %n veces; el texto es demasiado corto para juzgar bien la frase</numerusform>
      </translation>
    </message>
    <message>
      <source>Use the keyphrase more often: %1.</source>
      <translation>Use la frase clave más a menudo: %1.</translation>
    </message>
    <message>
      <source>Well used: %1.</source>
      <translation>Bien usada: %1.</translation>
    </message>
    <message>
      <source>Use the keyphrase a little less: %1.</source>
      <translation>Use la frase clave un poco menos: %1.</translation>
    </message>
    <message>
      <source>The keyphrase is used so often it reads as stuffing: %1.</source>
      <translation>La frase clave se usa tanto que parece relleno: %1.</translation>
    </message>
    <message>
      <source>Not enough text to check</source>
      <translation>No hay texto suficiente para comprobar</translation>
    </message>
    <message numerus="yes">
      <source>No subheadings in %n words</source>
      <translation>
        <numerusform>Sin subtítulos en %n palabra</numerusform>
        <numerusform>Sin subtítulos en %n palabras</numerusform>
      </translation>
    </message>
    <message>
      <source>Break the text up with subheadings: a line starting with ## and a blank.</source>
      <translation>Divida el texto con subtítulos: una línea que empiece por ## y un espacio.</translation>
    </message>
    <message>
      <source>No subheadings needed</source>
      <translation>No hacen falta subtítulos</translation>
    </message>
    <message>
      <source>The text is short enough to go without subheadings.</source>
      <translation>El texto es lo bastante corto para prescindir de subtítulos.</translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n sections are longer than 300 words</source>
      <extracomment>%1 sections of the %n the subheadings make have more than 300 words</extracomment>
      <translation>
        <numerusform>%1 de %n sección de más de 300 palabras</numerusform>
        <numerusform>%1 de %n secciones de más de 300 palabras</numerusform>
      </translation>
    </message>
    <message>
      <source>The subheadings are well spread.</source>
      <translation>Los subtítulos están bien repartidos.</translation>
    </message>
    <message numerus="yes">
      <source>Add a subheading to each section of more than 300 words (the longest has %n).</source>
      <translation>
        <numerusform>Añada un subtítulo a cada sección de más de 300 palabras (la más larga tiene %n).</numerusform>
        <numerusform>Añada un subtítulo a cada sección de más de 300 palabras (la más larga tiene %n).</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n paragraphs are longer than 150 words</source>
      <extracomment>%1 of the text's %n paragraphs have more than 150 words</extracomment>
      <translation>
        <numerusform>%1 de %n párrafo de más de 150 palabras</numerusform>
        <numerusform>%1 de %n párrafos de más de 150 palabras</numerusform>
      </translation>
    </message>
    <message>
      <source>The paragraphs are short enough.</source>
      <translation>Los párrafos son lo bastante cortos.</translation>
    </message>
    <message numerus="yes">
      <source>Split the paragraphs of more than 150 words (the longest has %n).</source>
      <translation>
        <numerusform>Divida los párrafos de más de 150 palabras (el más largo tiene %n).</numerusform>
        <numerusform>Divida los párrafos de más de 150 palabras (el más largo tiene %n).</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n sentences are longer than 20 words</source>
      <extracomment>%1 of the text's %n sentences have more than 20 words</extracomment>
      <translation>
        <numerusform>%1 de %n oración de más de 20 palabras</numerusform>
        <numerusform>%1 de %n oraciones de más de 20 palabras</numerusform>
      </translation>
    </message>
    <message>
      <source>The sentences are short enough.</source>
      <translation>Las oraciones son lo bastante cortas.</translation>
    </message>
    <message>
      <source>Shorten or split sentences: no more than a quarter should pass 20 words.</source>
      <translation>Acorte o divida oraciones: no más de una cuarta parte debería pasar de 20 palabras.</translation>
    </message>
    <message numerus="yes">
      <source>%n sentences in a row start with “%1”</source>
      <extracomment>%n sentences one after the other open with the word %1</extracomment>
      <translation>
        <numerusform>%n oración seguida empieza por «%1»</numerusform>
        <numerusform>%n oraciones seguidas empiezan por «%1»</numerusform>
      </translation>
    </message>
    <message>
      <source>Vary how the sentences open: no three in a row should start with the same word.</source>
      <translation>Varíe el comienzo de las oraciones: no deberían empezar tres seguidas por la misma palabra.</translation>
    </message>
    <message>
      <source>No three sentences in a row start alike</source>
      <translation>No hay tres oraciones seguidas que empiecen igual</translation>
    </message>
    <message>
      <source>The sentences open with enough variety.</source>
      <translation>Las oraciones empiezan con bastante variedad.</translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n sentences are in the passive voice</source>
      <extracomment>%1 of the text's %n sentences hold a passive construction</extracomment>
      <translation>
        <numerusform>%1 de %n oración en voz pasiva</numerusform>
        <numerusform>%1 de %n oraciones en voz pasiva</numerusform>
      </translation>
    </message>
    <message>
      <source>Most sentences say who does what.</source>
      <translation>La mayoría de las oraciones dicen quién hace qué.</translation>
    </message>
    <message>
      <source>Rewrite some passive sentences to say who does what: no more than one in ten.</source>
      <translation>Reescriba algunas oraciones pasivas para decir quién hace qué: no más de una de cada diez.</translation>
    </message>
    <message>
      <source>Transition words are judged from 200 words on.</source>
      <translation>Los conectores se evalúan a partir de 200 palabras.</translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n sentences hold a transition word</source>
      <extracomment>%1 of the text's %n sentences hold a linking word such as however</extracomment>
      <translation>
        <numerusform>%1 de %n oración con conector</numerusform>
        <numerusform>%1 de %n oraciones con conector</numerusform>
      </translation>
    </message>
    <message>
      <source>The sentences are well linked.</source>
      <translation>Las oraciones están bien enlazadas.</translation>
    </message>
    <message>
      <source>Link more sentences with words such as “however”, “so” or “for example”: at least three in ten.</source>
      <translation>Enlace más oraciones con palabras como «sin embargo», «por eso» o «por ejemplo»: al menos tres de cada diez.</translation>
    </message>
    <message>
      <source>Flesch Reading Ease %1</source>
      <translation>Facilidad de lectura de Flesch %1</translation>
    </message>
    <message>
      <source>The text is easy enough to read.</source>
      <translation>El texto es lo bastante fácil de leer.</translation>
    </message>
    <message>
      <source>Make the text easier to read: shorter sentences and shorter words.</source>
      <translation>Haga el texto más fácil de leer: oraciones y palabras más cortas.</translation>
    </message>
    <message numerus="yes">
      <source>%n characters</source>
      <translation>
        <numerusform>%n carácter</numerusform>
        <numerusform>%n caracteres</numerusform>
      </translation>
    </message>
    <message>
      <source>There is text to check.</source>
      <translation>Hay texto que comprobar.</translation>
    </message>
    <message>
      <source>Write at least 50 characters: until then the other checks wait.</source>
      <translation>Escriba al menos 50 caracteres: hasta entonces las demás comprobaciones esperan.</translation>
    </message>
    <message>
      <source>No focus keyphrase</source>
      <translation>Sin frase clave principal</translation>
    </message>
    <message>
      <source>Put the phrase the article should be found for first in Keyword/Phrases.</source>
      <translation>Escriba primero en Palabras clave/frases la frase por la que debe encontrarse el artículo.</translation>
    </message>
    <message numerus="yes">
      <source>Content words in the keyphrase: %n</source>
      <extracomment>Words of the focus keyphrase that carry meaning (not the, of, for …)</extracomment>
      <translation>
        <numerusform>Palabras con contenido en la frase clave: %n</numerusform>
        <numerusform>Palabras con contenido en la frase clave: %n</numerusform>
      </translation>
    </message>
    <message>
      <source>A keyphrase of this length is easy to aim for.</source>
      <translation>Una frase clave de esta longitud es fácil de trabajar.</translation>
    </message>
    <message>
      <source>Shorten the keyphrase to at most four words that carry meaning.</source>
      <translation>Acorte la frase clave a cuatro palabras con contenido como máximo.</translation>
    </message>
    <message>
      <source>The keyphrase is in the first paragraph</source>
      <translation>La frase clave está en el primer párrafo</translation>
    </message>
    <message>
      <source>The opening says at once what the text is about.</source>
      <translation>El comienzo dice enseguida de qué trata el texto.</translation>
    </message>
    <message>
      <source>The keyphrase's words are spread over the first paragraph</source>
      <translation>Las palabras de la frase clave están repartidas por el primer párrafo</translation>
    </message>
    <message>
      <source>Bring the keyphrase's words together in one sentence of the first paragraph.</source>
      <translation>Reúna las palabras de la frase clave en una sola oración del primer párrafo.</translation>
    </message>
    <message>
      <source>The keyphrase is not in the first paragraph</source>
      <translation>La frase clave no está en el primer párrafo</translation>
    </message>
    <message>
      <source>Use the keyphrase in the first paragraph, in one sentence.</source>
      <translation>Use la frase clave en el primer párrafo, en una sola oración.</translation>
    </message>
    <message>
      <source>The title starts with the keyphrase</source>
      <translation>El título empieza por la frase clave</translation>
    </message>
    <message>
      <source>The title says first what the text is about.</source>
      <translation>El título dice primero de qué trata el texto.</translation>
    </message>
    <message>
      <source>The keyphrase is in the title</source>
      <translation>La frase clave está en el título</translation>
    </message>
    <message>
      <source>Move the keyphrase to the start of the title.</source>
      <translation>Lleve la frase clave al principio del título.</translation>
    </message>
    <message>
      <source>The keyphrase's words are in the title</source>
      <translation>Las palabras de la frase clave están en el título</translation>
    </message>
    <message>
      <source>Use the keyphrase as it is, at the start of the title.</source>
      <translation>Use la frase clave tal cual, al principio del título.</translation>
    </message>
    <message>
      <source>The keyphrase is not in the title</source>
      <translation>La frase clave no está en el título</translation>
    </message>
    <message>
      <source>Put the keyphrase at the start of the title.</source>
      <translation>Ponga la frase clave al principio del título.</translation>
    </message>
    <message>
      <source>No title</source>
      <translation>Sin título</translation>
    </message>
    <message>
      <source>Give the article a title of 40 to 60 characters.</source>
      <translation>Dé al artículo un título de 40 a 60 caracteres.</translation>
    </message>
    <message numerus="yes">
      <source>The title has %n characters</source>
      <translation>
        <numerusform>El título tiene %n carácter</numerusform>
        <numerusform>El título tiene %n caracteres</numerusform>
      </translation>
    </message>
    <message>
      <source>Lengthen the title to 40 to 60 characters to use the space a search result gives it.</source>
      <translation>Alargue el título a entre 40 y 60 caracteres para aprovechar el espacio que le da un resultado de búsqueda.</translation>
    </message>
    <message>
      <source>The title fits a search result.</source>
      <translation>El título cabe en un resultado de búsqueda.</translation>
    </message>
    <message>
      <source>Shorten the title to at most 60 characters, or a search result cuts it.</source>
      <translation>Acorte el título a 60 caracteres como máximo, o un resultado de búsqueda lo cortará.</translation>
    </message>
    <message>
      <source>The text is long enough.</source>
      <translation>El texto es lo bastante largo.</translation>
    </message>
    <message>
      <source>Write at least 300 words.</source>
      <translation>Escriba al menos 300 palabras.</translation>
    </message>
    <message>
      <source>No subheadings</source>
      <translation>Sin subtítulos</translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n subheadings hold the keyphrase</source>
      <extracomment>%1 of the text's %n subheadings hold every content word of the focus keyphrase</extracomment>
      <translation>
        <numerusform>%1 de %n subtítulo con la frase clave</numerusform>
        <numerusform>%1 de %n subtítulos con la frase clave</numerusform>
      </translation>
    </message>
    <message>
      <source>The subheadings keep to the topic.</source>
      <translation>Los subtítulos se ciñen al tema.</translation>
    </message>
    <message>
      <source>Use the keyphrase's words in more subheadings: three in ten or more.</source>
      <translation>Use las palabras de la frase clave en más subtítulos: tres de cada diez o más.</translation>
    </message>
    <message>
      <source>Use the keyphrase's words in fewer subheadings: no more than three in four.</source>
      <translation>Use las palabras de la frase clave en menos subtítulos: no más de tres de cada cuatro.</translation>
    </message>
    <message>
      <source>Judged once there is more text.</source>
      <translation>Se evalúa cuando haya más texto.</translation>
    </message>
    <message>
      <source>Similar articles</source>
      <translation>Artículos similares</translation>
    </message>
    <message>
      <source>Keyphrase used before</source>
      <translation>Frase clave ya usada</translation>
    </message>
    <message>
      <source>Not compared with other articles</source>
      <translation>Sin comparar con otros artículos</translation>
    </message>
    <message>
      <source>“%1” %2 %</source>
      <extracomment>An article and how much of the body it repeats, e.g. “Title” 34 %</extracomment>
      <translation>«%1» %2 %</translation>
    </message>
    <message>
      <source>“%1”</source>
      <translation>«%1»</translation>
    </message>
    <message numerus="yes">
      <source>%n more</source>
      <extracomment>After the named articles: how many more there are</extracomment>
      <translation>
        <numerusform>%n más</numerusform>
        <numerusform>%n más</numerusform>
      </translation>
    </message>
    <message>
      <source>Under 10 % in common with every other article</source>
      <translation>Menos del 10 % en común con cada uno de los demás artículos</translation>
    </message>
    <message>
      <source>The text is your own.</source>
      <translation>El texto es original.</translation>
    </message>
    <message>
      <source>Repeated from %1</source>
      <extracomment>%1 names the most similar articles and how much of this body each repeats</extracomment>
      <translation>Coincide con %1</translation>
    </message>
    <message>
      <source>Rewrite the repeated passages: search engines count it as duplicate content.</source>
      <translation>Reescriba los pasajes repetidos: los buscadores los consideran contenido duplicado.</translation>
    </message>
    <message>
      <source>Rewrite some of the repeated passages.</source>
      <translation>Reescriba algunos de los pasajes repetidos.</translation>
    </message>
    <message>
      <source>No other article has this focus keyphrase</source>
      <translation>Ningún otro artículo tiene esta frase clave principal</translation>
    </message>
    <message>
      <source>Also the focus of %1</source>
      <extracomment>%1 names the other articles with the same focus keyphrase</extracomment>
      <translation>También es la frase clave principal de %1</translation>
    </message>
    <message>
      <source>Choose another focus keyphrase: two articles on one phrase compete with each other.</source>
      <translation>Elija otra frase clave principal: dos artículos sobre la misma frase compiten entre sí.</translation>
    </message>
  </context>
  <context>
    <name>DensityBand</name>
    <message>
      <source>low</source>
      <extracomment>A keyword phrase's density band: used too rarely for the length of the body</extracomment>
      <translation>baja</translation>
    </message>
    <message>
      <source>good</source>
      <translation>buena</translation>
    </message>
    <message>
      <source>high</source>
      <translation>alta</translation>
    </message>
    <message>
      <source>stuffing</source>
      <extracomment>A keyword phrase's density band: used so often it reads as keyword stuffing</extracomment>
      <translation>relleno</translation>
    </message>
  </context>
  <context>
    <name>EditorSpelling</name>
    <message>
      <source>Spelling</source>
      <translation>Ortografía</translation>
    </message>
    <message>
      <source>No spelling dictionary found: install hunspell-en-us</source>
      <extracomment>hunspell-en-us is the name of a package to install; keep it as it is</extracomment>
      <translation>No se encontró ningún diccionario ortográfico: instale hunspell-en-us</translation>
    </message>
    <message>
      <source>The %1 spelling dictionary cannot be read</source>
      <extracomment>%1 is a language code, such as en_US</extracomment>
      <translation>No se puede leer el diccionario ortográfico %1</translation>
    </message>
    <message>
      <source>(No suggestions)</source>
      <translation>(Sin sugerencias)</translation>
    </message>
    <message>
      <source>Add to Dictionary</source>
      <translation>Añadir al diccionario</translation>
    </message>
    <message>
      <source>Ignore</source>
      <extracomment>Accept a misspelled word in this editor only, for as long as it is open</extracomment>
      <translation>Ignorar</translation>
    </message>
    <message>
      <source>Check Spelling</source>
      <translation>Revisar la ortografía</translation>
    </message>
    <message>
      <source>Spelling Language</source>
      <translation>Idioma de la ortografía</translation>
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
      <translation>%1 s</translation>
    </message>
    <message>
      <source>%1 min %2 s</source>
      <extracomment>Reading time in minutes and seconds</extracomment>
      <translation>%1 min %2 s</translation>
    </message>
    <message>
      <source>yes</source>
      <translation>sí</translation>
    </message>
    <message>
      <source>no</source>
      <translation>no</translation>
    </message>
    <message>
      <source>%1: click or press Ctrl+K for details</source>
      <extracomment>The tooltip of a status bar panel; %1 is the panel's name</extracomment>
      <translation>%1: haga clic o pulse Ctrl+K para ver los detalles</translation>
    </message>
    <message>
      <source>Keyword density</source>
      <translation>Densidad de palabras clave</translation>
    </message>
    <message>
      <source>Readability</source>
      <extracomment>The checklist's group of readability checks</extracomment>
      <translation>Legibilidad</translation>
    </message>
    <message>
      <source>Keywords and Readability</source>
      <translation>Palabras clave y legibilidad</translation>
    </message>
    <message>
      <source>Keyword phrases</source>
      <translation>Frases clave</translation>
    </message>
    <message>
      <source>Phrase</source>
      <extracomment>The column of keyword phrases</extracomment>
      <translation>Frase</translation>
    </message>
    <message>
      <source>Count</source>
      <extracomment>The column of how often each phrase occurs in the body</extracomment>
      <translation>Apariciones</translation>
    </message>
    <message>
      <source>Density</source>
      <extracomment>The column of each phrase's share of the body's words</extracomment>
      <translation>Densidad</translation>
    </message>
    <message>
      <source>Band</source>
      <extracomment>The column of whether each phrase's density is low, good, high or stuffing</extracomment>
      <translation>Nivel</translation>
    </message>
    <message>
      <source>In title</source>
      <translation>En el título</translation>
    </message>
    <message>
      <source>In first paragraph</source>
      <translation>En el primer párrafo</translation>
    </message>
    <message numerus="yes">
      <source>Only the first %n phrases are counted.</source>
      <extracomment>Under the keyword table when the Keyword/Phrases field holds more phrases than that</extracomment>
      <translation>
        <numerusform>Solo se cuenta la primera %n frase.</numerusform>
        <numerusform>Solo se cuentan las primeras %n frases.</numerusform>
      </translation>
    </message>
    <message>
      <source>Readability figures</source>
      <translation>Índices de legibilidad</translation>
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
        <numerusform>Palabras clave: %n frase</numerusform>
        <numerusform>Palabras clave: %n frases</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>Keywords: %1 of %n in range</source>
      <extracomment>The keyword panel: %1 of the %n phrases are as dense as they should be</extracomment>
      <translation>
        <numerusform>Palabras clave: %1 de %n en el rango</numerusform>
        <numerusform>Palabras clave: %1 de %n en el rango</numerusform>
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
        <numerusform>menos de %n palabra</numerusform>
        <numerusform>menos de %n palabras</numerusform>
      </translation>
    </message>
    <message>
      <source>Words</source>
      <translation>Palabras</translation>
    </message>
    <message>
      <source>Sentences</source>
      <translation>Oraciones</translation>
    </message>
    <message>
      <source>Average sentence length</source>
      <translation>Longitud media de las oraciones</translation>
    </message>
    <message>
      <source>%1 words</source>
      <extracomment>The average sentence length; %1 is a number with one decimal, such as 12.5</extracomment>
      <translation>%1 palabras</translation>
    </message>
    <message>
      <source>Reading time (238 words a minute)</source>
      <translation>Tiempo de lectura (238 palabras por minuto)</translation>
    </message>
    <message>
      <source>LIX</source>
      <translation>LIX</translation>
    </message>
    <message>
      <source>Coleman–Liau index</source>
      <translation>Índice de Coleman-Liau</translation>
    </message>
    <message>
      <source>Flesch Reading Ease</source>
      <translation>Facilidad de lectura de Flesch</translation>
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
      <translation>Lista de comprobación</translation>
    </message>
    <message>
      <source>Light</source>
      <extracomment>The checklist's column of each check's light: Good, Improve, Problem</extracomment>
      <translation>Valoración</translation>
    </message>
    <message>
      <source>Check</source>
      <extracomment>The checklist's column of the checks' names</extracomment>
      <translation>Comprobación</translation>
    </message>
    <message>
      <source>What to do</source>
      <extracomment>The checklist's column of each check's figure and advice</extracomment>
      <translation>Qué hacer</translation>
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
        <numerusform>%1 · %n mejorable</numerusform>
        <numerusform>%1 · %n mejorables</numerusform>
      </translation>
    </message>
    <message>
      <source>%1 · all good</source>
      <extracomment>The readability panel: its scores, every readability check passed</extracomment>
      <translation>%1 · todo bien</translation>
    </message>
  </context>
  <context>
    <name>ExportOutcome</name>
    <message numerus="yes">
      <source>Exported %Ln articles to “%1”.</source>
      <translation>
        <numerusform>%Ln artículo exportado a «%1».</numerusform>
        <numerusform>%Ln artículos exportados a «%1».</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%Ln articles could not be read and were left out:</source>
      <translation>
        <numerusform>%Ln artículo no se pudo leer y se omitió:</numerusform>
        <numerusform>%Ln artículos no se pudieron leer y se omitieron:</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>ExportPlan</name>
    <message>
      <source>Article</source>
      <extracomment>The file name of an exported article whose title gives none</extracomment>
      <translation>Artículo</translation>
    </message>
    <message numerus="yes">
      <source>%Ln of the files to export already exist in “%1”. Replace them?</source>
      <translation>
        <numerusform>%Ln de los archivos que se van a exportar ya existe en «%1». ¿Reemplazarlo?</numerusform>
        <numerusform>%Ln de los archivos que se van a exportar ya existen en «%1». ¿Reemplazarlos?</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>Language</name>
    <message>
      <source>English</source>
      <translation>Inglés</translation>
    </message>
    <message>
      <source>German</source>
      <translation>Alemán</translation>
    </message>
    <message>
      <source>French</source>
      <translation>Francés</translation>
    </message>
    <message>
      <source>Spanish</source>
      <translation>Español</translation>
    </message>
    <message>
      <source>Portuguese</source>
      <translation>Portugués</translation>
    </message>
    <message>
      <source>Italian</source>
      <translation>Italiano</translation>
    </message>
    <message>
      <source>Dutch</source>
      <translation>Neerlandés</translation>
    </message>
  </context>
  <context>
    <name>MessageBar</name>
    <message>
      <source>&amp;Undo</source>
      <translation>&amp;Deshacer</translation>
    </message>
  </context>
  <context>
    <name>PenwispError</name>
    <message>
      <source>Unable to write to %1</source>
      <extracomment>%1 is a file's path</extracomment>
      <translation>No se puede escribir en %1</translation>
    </message>
    <message>
      <source>This folder is read-only: changes cannot be saved</source>
      <translation>Esta carpeta es de solo lectura: no se pueden guardar los cambios</translation>
    </message>
    <message>
      <source>Cannot create file "%1". %2</source>
      <extracomment>%1 is a file's path, %2 the reason, a sentence of its own</extracomment>
      <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
      <source>Cannot open file "%1". %2</source>
      <extracomment>%1 is a file's path, %2 the reason, a sentence of its own</extracomment>
      <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
      <source>'%1' is not a valid integer value</source>
      <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
      <source>Not a regular file</source>
      <translation>No es un archivo normal</translation>
    </message>
    <message>
      <source>Cannot delete file "%1". %2</source>
      <extracomment>%1 is a file's path, %2 the reason, a sentence of its own</extracomment>
      <translation>No se puede eliminar el archivo «%1». %2</translation>
    </message>
    <message>
      <source>It is no longer in the trash</source>
      <translation>Ya no está en la papelera</translation>
    </message>
    <message>
      <source>No trash can take it</source>
      <translation>Ninguna papelera puede recibirlo</translation>
    </message>
    <message>
      <source>Cannot make the document: %1</source>
      <extracomment>%1 is the reason given by the zip library, in English</extracomment>
      <translation>No se puede crear el documento: %1</translation>
    </message>
    <message numerus="yes">
      <source>The %Ln files exported before it are kept.</source>
      <extracomment>After the error of a file that could not be exported</extracomment>
      <translation>
        <numerusform>Se conserva %Ln archivo exportado antes de este.</numerusform>
        <numerusform>Se conservan los %Ln archivos exportados antes de este.</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>SearchBar</name>
    <message>
      <source>Search articles</source>
      <translation>Buscar artículos</translation>
    </message>
    <message>
      <source>Close the search (Esc)</source>
      <translation>Cerrar la búsqueda (Esc)</translation>
    </message>
    <message>
      <source>Close search</source>
      <translation>Cerrar la búsqueda</translation>
    </message>
    <message>
      <source>%1 of %2</source>
      <extracomment>How many articles the search leaves, of how many there are.</extracomment>
      <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
      <source>%1 of %2 (%3 in titles)</source>
      <extracomment>How many articles the search leaves, of how many there are, and how many of them hold every word in their title, niche or keywords (the rest in their text).</extracomment>
      <translation>
        <numerusform>%1 de %2 (%3 en el título)</numerusform>
        <numerusform>%1 de %2 (%3 en los títulos)</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%1 · %2 completed hidden</source>
      <extracomment>%1 is the count above; %2 how many completed articles also match but are hidden.</extracomment>
      <translation>
        <numerusform>%1 · %2 completado oculto</numerusform>
        <numerusform>%1 · %2 completados ocultos</numerusform>
      </translation>
    </message>
    <message>
      <source>Clear search</source>
      <translation>Borrar la búsqueda</translation>
    </message>
  </context>
  <context>
    <name>SingleInstance</name>
    <message>
      <source>Penwisp is already running on the folder %1.</source>
      <translation>Penwisp ya se está ejecutando en la carpeta %1.</translation>
    </message>
    <message>
      <source>Penwisp cannot open the folder %1: its lock file cannot be made there.</source>
      <translation>Penwisp no puede abrir la carpeta %1: no se puede crear allí su archivo de bloqueo.</translation>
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
      <translation>Lo establece la aplicación principal</translation>
    </message>
    <message>
      <source>Articles</source>
      <translation>Artículos</translation>
    </message>
    <message>
      <source>Link One, Font, Color, Position will be set by master app</source>
      <extracomment>A link's stand-in until the branding of the program file puts its own text, font, colour and place here</extracomment>
      <translation>Primer enlace: la fuente, el color y la posición los establece la aplicación principal</translation>
    </message>
    <message>
      <source>Link Two, Font, Color, Position will be set by master app</source>
      <extracomment>A link's stand-in until the branding of the program file puts its own text, font, colour and place here</extracomment>
      <translation>Segundo enlace: la fuente, el color y la posición los establece la aplicación principal</translation>
    </message>
    <message>
      <source>&amp;Articles</source>
      <translation>&amp;Artículos</translation>
    </message>
    <message>
      <source>&amp;View</source>
      <translation>&amp;Ver</translation>
    </message>
    <message>
      <source>&amp;New Article</source>
      <translation>&amp;Nuevo artículo</translation>
    </message>
    <message>
      <source>&amp;Edit Article</source>
      <translation>&amp;Editar artículo</translation>
    </message>
    <message>
      <source>&amp;Delete Article</source>
      <translation>E&amp;liminar artículo</translation>
    </message>
    <message>
      <source>&amp;Find Article</source>
      <translation>&amp;Buscar artículo</translation>
    </message>
    <message>
      <source>&amp;Quit</source>
      <translation>&amp;Salir</translation>
    </message>
    <message>
      <source>&amp;Hide Completed Articles</source>
      <translation>&amp;Ocultar los artículos completados</translation>
    </message>
    <message>
      <source>&amp;Summary</source>
      <translation>&amp;Resumen</translation>
    </message>
    <message>
      <source>S&amp;chedule</source>
      <translation>Avi&amp;sos</translation>
    </message>
    <message>
      <source>&amp;Undo Delete</source>
      <translation>&amp;Deshacer la eliminación</translation>
    </message>
    <message>
      <source>An article with unsaved changes is open, and they cannot be kept as a draft.

Quit and lose them?</source>
      <translation>Hay un artículo abierto con cambios sin guardar que no se pueden conservar como borrador.

¿Salir y perderlos?</translation>
    </message>
    <message>
      <source>An article with unsaved changes is open; they are kept as a draft for the next start.

Are you sure you want to quit?</source>
      <translation>Hay un artículo abierto con cambios sin guardar; se conservan como borrador para el próximo inicio.

¿Seguro que quiere salir?</translation>
    </message>
    <message>
      <source>Are you sure you want to quit?</source>
      <translation>¿Seguro que quiere salir?</translation>
    </message>
    <message>
      <source>d MMM yyyy HH:mm</source>
      <extracomment>How the question offering a draft gives the time it was kept (QDateTime format).</extracomment>
      <translation>d MMM yyyy, HH:mm</translation>
    </message>
    <message>
      <source>Unsaved Draft</source>
      <translation>Borrador sin guardar</translation>
    </message>
    <message>
      <source>An unsaved draft of “%1” from %2 was found. Restore it?</source>
      <translation>Se encontró un borrador sin guardar de «%1» del %2. ¿Restaurarlo?</translation>
    </message>
    <message>
      <source>Restore</source>
      <translation>Restaurar</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>Descartar</translation>
    </message>
    <message>
      <source>E&amp;xport Article…</source>
      <translation>E&amp;xportar artículo…</translation>
    </message>
    <message>
      <source>Export &amp;Shown Articles…</source>
      <translation>Exportar los artículos &amp;mostrados…</translation>
    </message>
  </context>
  <context>
    <name>TFrmSchedule</name>
    <message>
      <source>Schedule Pop Up</source>
      <translation>Programar el aviso</translation>
    </message>
    <message>
      <source>Select Option:</source>
      <extracomment>Label of the list of how often the reminder brings the main window forward.</extracomment>
      <translation>Seleccione una opción:</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>Aceptar</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancelar</translation>
    </message>
    <message>
      <source>Disable Pop Up</source>
      <extracomment>The reminder option that switches it off.</extracomment>
      <translation>Desactivar el aviso</translation>
    </message>
    <message numerus="yes">
      <source>Pop Up Every %Ln Minutes</source>
      <extracomment>A reminder interval; %Ln is 15 or 30.</extracomment>
      <translation>
        <numerusform>Avisar cada %Ln minuto</numerusform>
        <numerusform>Avisar cada %Ln minutos</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>Pop Up Every %Ln Hour</source>
      <extracomment>The one-hour reminder interval; %Ln is always 1.</extracomment>
      <translation>
        <numerusform>Avisar cada %Ln hora</numerusform>
        <numerusform>Avisar cada %Ln horas</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>Pop Up Every %Ln Hours</source>
      <extracomment>A reminder interval; %Ln is 6, 12 or 24.</extracomment>
      <translation>
        <numerusform>Avisar cada %Ln hora</numerusform>
        <numerusform>Avisar cada %Ln horas</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>TFrmSummary</name>
    <message>
      <source>Articles Summary</source>
      <translation>Resumen de los artículos</translation>
    </message>
    <message>
      <source>Summary</source>
      <extracomment>What screen readers call the memo holding the report of every article.</extracomment>
      <translation>Resumen</translation>
    </message>
    <message>
      <source>WordWrap</source>
      <extracomment>Wraps the report's long lines to the window's width.</extracomment>
      <translation>Ajuste de línea</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>Guardar</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Cerrar</translation>
    </message>
    <message>
      <source>Select File Name</source>
      <extracomment>Caption of the dialog that saves the summary.</extracomment>
      <translation>Elegir el nombre del archivo</translation>
    </message>
    <message>
      <source>Text Files</source>
      <extracomment>The kind of file the summary is saved as, shown in the Save dialog's list of types.</extracomment>
      <translation>Archivos de texto</translation>
    </message>
    <message>
      <source>Saving the summary…</source>
      <translation>Guardando el resumen…</translation>
    </message>
    <message>
      <source>Cancel</source>
      <extracomment>The button that stops saving the summary, leaving the chosen file as it was.</extracomment>
      <translation>Cancelar</translation>
    </message>
  </context>
  <context>
    <name>TFrmTask</name>
    <message>
      <source>Article Properties</source>
      <translation>Propiedades del artículo</translation>
    </message>
    <message>
      <source>Title:</source>
      <translation>Título:</translation>
    </message>
    <message>
      <source>Title</source>
      <translation>Título</translation>
    </message>
    <message>
      <source>Status:</source>
      <translation>Estado:</translation>
    </message>
    <message>
      <source>Completed</source>
      <extracomment>The check box that marks the article as finished</extracomment>
      <translation>Completado</translation>
    </message>
    <message>
      <source>Niche:</source>
      <translation>Nicho:</translation>
    </message>
    <message>
      <source>Niche</source>
      <translation>Nicho</translation>
    </message>
    <message>
      <source>Keyword/Phrases:</source>
      <translation>Palabras clave/frases:</translation>
    </message>
    <message>
      <source>Keyword/Phrases</source>
      <translation>Palabras clave/frases</translation>
    </message>
    <message>
      <source>Author Resource Box:</source>
      <translation>Recuadro del autor:</translation>
    </message>
    <message>
      <source>WordWrap</source>
      <extracomment>Wraps the long lines of the article's memos to their width</extracomment>
      <translation>Ajuste de línea</translation>
    </message>
    <message>
      <source>Author Resource Box</source>
      <translation>Recuadro del autor</translation>
    </message>
    <message>
      <source>Article Body:</source>
      <translation>Cuerpo del artículo:</translation>
    </message>
    <message>
      <source>Article Body</source>
      <translation>Cuerpo del artículo</translation>
    </message>
    <message>
      <source>Link One, Font, Color, Position will be set by master app</source>
      <extracomment>A link's stand-in until the branding of the program file puts its own text, font, colour and place here</extracomment>
      <translation>Primer enlace: la fuente, el color y la posición los establece la aplicación principal</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>Aceptar</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancelar</translation>
    </message>
    <message>
      <source>Draft</source>
      <extracomment>What screen readers call the status bar's note on whether unsaved changes are kept as a draft</extracomment>
      <translation>Borrador</translation>
    </message>
    <message>
      <source>Save the article (%1 or %2)</source>
      <extracomment>Tool tip of the editor's OK button; %1 and %2 are its keys, as in "Ctrl+S"</extracomment>
      <translation>Guardar el artículo (%1 o %2)</translation>
    </message>
    <message>
      <source>Unsaved changes are not being kept as a draft</source>
      <translation>Los cambios sin guardar no se están conservando como borrador</translation>
    </message>
    <message>
      <source>Unsaved changes are kept as a draft in %1</source>
      <translation>Los cambios sin guardar se conservan como borrador en %1</translation>
    </message>
    <message>
      <source>Discard the changes to this article?</source>
      <translation>¿Descartar los cambios de este artículo?</translation>
    </message>
    <message>
      <source>Information</source>
      <extracomment>Caption of the box that refuses an article without a title</extracomment>
      <translation>Información</translation>
    </message>
    <message>
      <source>Please, enter a task title!</source>
      <translation>¡Escriba un título!</translation>
    </message>
    <message>
      <source>This article was changed outside Penwisp after you opened it. Replace it with your version?</source>
      <translation>Este artículo se modificó fuera de Penwisp después de que lo abriera. ¿Reemplazarlo por su versión?</translation>
    </message>
    <message numerus="yes">
      <source>%n words</source>
      <extracomment>The running word count of the article's body, in the status bar.</extracomment>
      <translation>
        <numerusform>%n palabra</numerusform>
        <numerusform>%n palabras</numerusform>
      </translation>
    </message>
    <message>
      <source>Copy Article as HTML</source>
      <translation>Copiar el artículo como HTML</translation>
    </message>
    <message>
      <source>Copy Article as Markdown</source>
      <translation>Copiar el artículo como Markdown</translation>
    </message>
  </context>
  <context>
    <name>Territory</name>
    <message>
      <source>United States</source>
      <translation>Estados Unidos</translation>
    </message>
    <message>
      <source>United Kingdom</source>
      <translation>Reino Unido</translation>
    </message>
    <message>
      <source>Canada</source>
      <translation>Canadá</translation>
    </message>
    <message>
      <source>Australia</source>
      <translation>Australia</translation>
    </message>
    <message>
      <source>New Zealand</source>
      <translation>Nueva Zelanda</translation>
    </message>
    <message>
      <source>Ireland</source>
      <translation>Irlanda</translation>
    </message>
    <message>
      <source>India</source>
      <translation>India</translation>
    </message>
    <message>
      <source>South Africa</source>
      <translation>Sudáfrica</translation>
    </message>
    <message>
      <source>Germany</source>
      <translation>Alemania</translation>
    </message>
    <message>
      <source>Austria</source>
      <translation>Austria</translation>
    </message>
    <message>
      <source>Switzerland</source>
      <translation>Suiza</translation>
    </message>
    <message>
      <source>Belgium</source>
      <translation>Bélgica</translation>
    </message>
    <message>
      <source>Luxembourg</source>
      <translation>Luxemburgo</translation>
    </message>
    <message>
      <source>Liechtenstein</source>
      <translation>Liechtenstein</translation>
    </message>
    <message>
      <source>France</source>
      <translation>Francia</translation>
    </message>
    <message>
      <source>Monaco</source>
      <translation>Mónaco</translation>
    </message>
    <message>
      <source>Spain</source>
      <translation>España</translation>
    </message>
    <message>
      <source>Mexico</source>
      <translation>México</translation>
    </message>
    <message>
      <source>Argentina</source>
      <translation>Argentina</translation>
    </message>
    <message>
      <source>Bolivia</source>
      <translation>Bolivia</translation>
    </message>
    <message>
      <source>Chile</source>
      <translation>Chile</translation>
    </message>
    <message>
      <source>Colombia</source>
      <translation>Colombia</translation>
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
      <translation>República Dominicana</translation>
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
      <translation>Panamá</translation>
    </message>
    <message>
      <source>Peru</source>
      <translation>Perú</translation>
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
      <translation>Brasil</translation>
    </message>
    <message>
      <source>Portugal</source>
      <translation>Portugal</translation>
    </message>
    <message>
      <source>Italy</source>
      <translation>Italia</translation>
    </message>
    <message>
      <source>Netherlands</source>
      <translation>Países Bajos</translation>
    </message>
  </context>
  <context>
    <name>penwisp-check</name>
    <message numerus="yes">
      <source>%1: %n words</source>
      <translation>
        <numerusform>%1: %n palabra</numerusform>
        <numerusform>%1: %n palabras</numerusform>
      </translation>
    </message>
    <message>
      <source>SEO</source>
      <translation>SEO</translation>
    </message>
    <message>
      <source>Readability</source>
      <translation>Legibilidad</translation>
    </message>
    <message>
      <source>Runs the writing checklist (SEO and readability) over article bodies.</source>
      <translation>Aplica la lista de comprobación de redacción (SEO y legibilidad) a los cuerpos de los artículos.</translation>
    </message>
    <message>
      <source>The article's title.</source>
      <translation>El título del artículo.</translation>
    </message>
    <message>
      <source>title</source>
      <translation>título</translation>
    </message>
    <message>
      <source>The keyword phrases; the first is the focus.</source>
      <translation>Las frases clave; la primera es la principal.</translation>
    </message>
    <message>
      <source>phrases</source>
      <translation>frases</translation>
    </message>
    <message>
      <source>The text's language (default: en).</source>
      <translation>El idioma del texto (predeterminado: en).</translation>
    </message>
    <message>
      <source>code</source>
      <translation>código</translation>
    </message>
    <message>
      <source>One JSON object per file.</source>
      <translation>Un objeto JSON por archivo.</translation>
    </message>
    <message>
      <source>Text files to check.</source>
      <translation>Archivos de texto que comprobar.</translation>
    </message>
    <message>
      <source>No file to check.</source>
      <translation>No hay ningún archivo que comprobar.</translation>
    </message>
    <message>
      <source>A program folder (holding Articles) whose articles the bodies are compared with.</source>
      <translation>Una carpeta del programa (con la carpeta Articles) cuyos artículos se comparan con los textos.</translation>
    </message>
    <message>
      <source>folder</source>
      <translation>carpeta</translation>
    </message>
    <message>
      <source>No Articles folder in %1</source>
      <translation>No hay ninguna carpeta Articles en %1</translation>
    </message>
  </context>
</TS>
