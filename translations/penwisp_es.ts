<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
    <name>DensityBand</name>
    <message>
      <source>low</source>
      <extracomment>A keyword phrase's density band: under 0.5 % of the body</extracomment>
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
      <extracomment>A keyword phrase's density band: over 4 % of the body, read as keyword stuffing</extracomment>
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
      <extracomment>The keyword panel: %1 of the %n phrases are between 0.5 and 3 % of the body</extracomment>
      <translation>
        <numerusform>Palabras clave: %1 de %n en el rango</numerusform>
        <numerusform>Palabras clave: %1 de %n en el rango</numerusform>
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
</TS>
