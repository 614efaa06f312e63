// Every message of the module, in order of id. The notation of inserts is in runtime/text/inserts.h: a percent sign
// that is to be shown is doubled. Advice names the functions and constants of the language, which are not translated.
#pragma once

#include <cstdint>
#include <string_view>

namespace qelmar {

// Holds the wording of the module's messages, one row to an id with its text in three languages.
// message_table.cpp reads the rows while it compiles: it takes the ids into a sorted array and
// packs each language into a block of its own, which bGetMessageText then searches. The error
// definitions refer to rows by id. The texts go through the packer byte by byte and are later
// decoded as UTF-8, so the compiler has to store these literals as UTF-8. Sizes are worked out
// from the texts, so rewording one needs no other edit.
struct MessageTexts {
    // The key of the lookup. Ids have gaps but must rise from row to row, without a repeat, or the
    // static_assert on kIds stops the build. That check does not compare the ids with the error
    // definitions, so an id that a definition names has to keep its row here. Id 0 stays unused,
    // as it stands there for a status without a message. Different ids may carry the same words,
    // as 1323 and 3597 do, and one id may serve several statuses: 1324 is reported for three of
    // them, so its wording has to suit each.
    uint32_t id;
    // The texts are matched by position, in the order French, English, Spanish. All three have the
    // same type, so a swapped pair compiles and shows the wrong language. One left out at the end
    // of a row becomes an empty text. Accents cost little when packed: "é" is 0xC3 0xA9 in UTF-8,
    // and both bytes are in the first code table, so it takes two digits. "à" is 0xC3 0xA0 and
    // takes three, because its second byte needs a shift to the last table.
    std::string_view french;
    // Also what bGetMessageText finds for a language other than French or Spanish, so it must make
    // sense to readers of other languages too. The inserts have to match those of the other two
    // columns in number and kind, since the caller passes the same values whatever the language.
    // As an example of the packing, "S" of row 28580 is a shift to the second table, digit 26 and
    // one padding digit: 1 * 1600 + 26 * 40 + 4 = 2644, stored as the bytes 11 and 95. With the
    // header, the entry takes five bytes.
    std::string_view english;
    // Some Spanish capitals need an escape, because the second byte of their UTF-8 form is in no
    // code table. "Área" of row 5997 begins with 0xC3 0x81. The digits 38, 3 and 38 stand for
    // 0xC3, the shift to the last table and the escape; they make 60958, stored as 240 and 14, and
    // 0x81 follows as it is. "rea" fills one more pair, so the text takes five bytes. Such letters
    // work without any change to the tables and only cost more room.
    std::string_view spanish;
};

// An id that the host may ask for and that the module itself never shows.
constexpr MessageTexts ReservedMessage(uint32_t id) {
    // Gives a full row, so a lookup of the id succeeds and finds a readable text; without the row,
    // bGetMessageText would answer false. The row follows the same rules as the others: it stands
    // in the order of ids and takes an entry in each of the three blocks. The English text makes
    // 18 digits, the capital counting two, so it fills six pairs: 12 bytes and a header of three.
    // To give such an id a real message, replace the call with a written-out row in the same
    // place.
    return {id, "Message réservé.", "Reserved message.", "Mensaje reservado."};
}

// The position of a row becomes its index in kIds and in each block, so a new row goes where its
// id belongs and not at the end. Some texts have a structure that every column must keep. Row
// 25202 is a list of six units divided by semicolons. The tooltips 5636 and 10740 hold names such
// as DEBUT and FIN between percent signs, and these are the same in all languages. In the menu
// texts the ampersand marks the access key, so it should not pick the same letter twice within one
// menu. A literal zero character would end a text early.
inline constexpr MessageTexts kMessageTexts[] = {
    // Errors. A number is inserted where the caller has one, so each text reads as well without it.
    {1322,
     "La destination du graphe est absente ou inutilisable. Vérifiez le champ, la fenêtre, l'image, le fichier ou "
     "l'imprimante qui doit le recevoir.",
     "The chart's target is missing or unusable. Check the control, window, image, file or printer that is to receive "
     "it.",
     "El destino del gráfico falta o no se puede usar. Compruebe el control, la ventana, la imagen, el archivo o la "
     "impresora que debe recibirlo."},
    {1323, "L'opération sur le graphe a échoué.", "The chart operation failed.",
     "La operación del gráfico ha fallado."},
    {1324,
     "La valeur %1!d! est hors limites ou interdite. Vérifiez les arguments : constantes, numéros de série et de "
     "point, ordre des bornes, épaisseur de trait, texte XML.",
     "The value %1!d! is out of range or not allowed. Check the arguments: constants, series and point numbers, order "
     "of bounds, line width, XML text.",
     "El valor %1!d! está fuera de rango o no se permite. Compruebe los argumentos: constantes, números de serie y de "
     "punto, orden de los límites, grosor de línea, texto XML."},
    {1325,
     "La donnée n'a pas pu être stockée dans le graphe. Vérifiez les numéros de série et de point, et la mémoire "
     "disponible.",
     "The data could not be stored in the chart. Check the series and point numbers, and the free memory.",
     "No se pudo guardar el dato en el gráfico. Compruebe los números de serie y de punto, y la memoria disponible."},
    {1327, "Aucun graphe ne s'appelle \"%1\". Vérifiez le nom, ou appelez d'abord CreateChart.",
     "No chart is named \"%1\". Check the name, or call CreateChart first.",
     "Ningún gráfico se llama \"%1\". Compruebe el nombre o llame primero a CreateChart."},
    {1328, "La police %1!d! n'existe pas. Passez une police, ou un numéro défini par DefineFont.",
     "Font %1!d! does not exist. Pass a font, or a number that DefineFont has defined.",
     "La fuente %1!d! no existe. Pase una fuente o un número definido con DefineFont."},
    {1990, "Aucune erreur.", "No error.", "Ningún error."},
    ReservedMessage(2078),
    {2081, "Enregistrer le graphe sous", "Save the chart as", "Guardar el gráfico como"},
    {2693, "Le type %1!d! de couleur, de source ou d'axe est inconnu. Utilisez l'une des constantes de cette fonction.",
     "The kind %1!d! of colour, source or axis is unknown. Use one of this function's constants.",
     "El tipo %1!d! de color, de origen o de eje es desconocido. Use una de las constantes de esta función."},
    // The context menu. More of its items lie among the errors below.
    {3524, "&Type de graphe", "Chart &type", "&Tipo de gráfico"},
    {3525, "&Secteur", "&Pie", "Ci&rcular"},
    {3526, "&Courbe", "&Line", "&Líneas"},
    {3527, "&Histogramme", "&Column", "&Columnas"},
    {3528, "Histogramme &groupé", "&Clustered column", "Columnas a&grupadas"},
    {3529, "Histogramme &empilé", "&Stacked column", "Columnas &apiladas"},
    {3530, "&Nuage de points", "&Scatter", "&Dispersión"},
    {3531, "&Boursier", "Stoc&k", "Co&tizaciones"},
    {3532, "Chandeliers &japonais", "&Candlestick", "&Velas japonesas"},
    {3533, "&BarCharts", "Stock &bars", "&Barras bursátiles"},
    {3534, "&Minimum Maximum", "&Minimum maximum", "&Mínimo máximo"},
    {3535, "&Polices", "&Fonts", "&Fuentes"},
    {3536, "Titre du &graphique...", "&Chart title...", "Título del &gráfico..."},
    {3537, "Titre des &axes...", "&Axis titles...", "Títulos de los &ejes..."},
    {3538, "&Légende...", "&Legend...", "&Leyenda..."},
    {3539, "La&bels...", "La&bels...", "E&tiquetas..."},
    {3540, "&Légende", "&Legend", "&Leyenda"},
    {3541, "&Aucune", "&None", "&Ninguna"},
    {3542, "&Droite", "&Right", "&Derecha"},
    {3543, "&Gauche", "&Left", "&Izquierda"},
    {3544, "&Quadrillage", "&Gridlines", "&Cuadrícula"},
    {3545, "&Horizontal", "&Horizontal", "&Horizontal"},
    {3546, "&Vertical", "&Vertical", "&Vertical"},
    {3547, "&Axes", "&Axes", "&Ejes"},
    {3548, "&Abscisses sur l'axe horizontal", "&X values on the horizontal axis", "&Abscisas en el eje horizontal"},
    {3549, "Axe &horizontal orienté vers la droite", "&Horizontal axis pointing right",
     "Eje &horizontal hacia la derecha"},
    {3550, "Axe &vertical orienté vers le haut", "&Vertical axis pointing up", "Eje &vertical hacia arriba"},
    {3551, "&Style", "&Style", "E&stilo"},
    {3552, "&Relief", "&Relief", "&Relieve"},
    {3553, "&Dégradé", "&Gradient", "&Degradado"},
    {3554, "&Lissage", "&Smoothing", "&Suavizado"},
    {3555, "&Enregistrer sous...", "Sa&ve as...", "&Guardar como..."},
    {3556, "&Imprimer...", "&Print...", "&Imprimir..."},
    {3597, "L'opération sur le graphe a échoué.", "The chart operation failed.",
     "La operación del gráfico ha fallado."},
    {4031, "Ce graphe 3D nécessite Direct3D 9, qui n'est pas disponible.",
     "This 3D chart needs Direct3D 9, which is not available.",
     "Este gráfico 3D necesita Direct3D 9, que no está disponible."},
    {4032, "Ce graphe 3D ne peut être dessiné que dans une fenêtre.", "This 3D chart can only be drawn in a window.",
     "Este gráfico 3D solo se puede dibujar en una ventana."},
    {4033, "L'affichage 3D n'a pas pu démarrer. Vérifiez le pilote graphique.",
     "The 3D display could not be started. Check the graphics driver.",
     "No se pudo iniciar la vista 3D. Compruebe el controlador gráfico."},
    {4034,
     "Le code de paramètre %1!d! est inconnu, ou en lecture seule. Utilisez l'une des constantes de ChartParameter ou "
     "de View3D.",
     "The parameter code %1!d! is unknown, or can only be read. Use one of the constants of ChartParameter or View3D.",
     "El código de parámetro %1!d! es desconocido o de solo lectura. Use una de las constantes de ChartParameter o de "
     "View3D."},
    {4136,
     "Le graphe n'a pas pu être dessiné en 3D ; son type 2D le remplace. La 3D nécessite Direct3D 9 et une fenêtre.",
     "The chart could not be drawn in 3D; its 2D type is used instead. 3D needs Direct3D 9 and a window.",
     "No se pudo dibujar el gráfico en 3D; se usa su tipo 2D. El 3D necesita Direct3D 9 y una ventana."},
    {4161, "Histogramme &profondeur (3DS)", "Column in &depth (3D)", "Columnas en &profundidad (3D)"},
    {4336, "Les données demandées ne sont pas disponibles. Vérifiez la source de données du graphe.",
     "The data asked for is not available. Check the chart's data source.",
     "Los datos solicitados no están disponibles. Compruebe el origen de datos del gráfico."},
    {4337, "Le champ ou la variable source est introuvable. Vérifiez son nom.",
     "The source control or variable was not found. Check its name.",
     "No se encontró el control o la variable de origen. Compruebe su nombre."},
    {4338, "Le fichier de données ou la requête source est introuvable. Vérifiez son nom.",
     "The source data file or query was not found. Check its name.",
     "No se encontró el archivo de datos o la consulta de origen. Compruebe su nombre."},
    {4339, "La rubrique est introuvable dans la source de données. Vérifiez son nom.",
     "The item was not found in the data source. Check its name.",
     "No se encontró el campo en el origen de datos. Compruebe su nombre."},
    {4340, "La source de données est illisible.", "The data source cannot be read.",
     "No se puede leer el origen de datos."},
    {4341, "Le tableau source n'a pas ce membre ou cette colonne. Vérifiez son nom ou son numéro.",
     "The source array has no such member or column. Check its name or number.",
     "La matriz de origen no tiene ese miembro o esa columna. Compruebe su nombre o su número."},
    {4342, "Le numéro de colonne est invalide : les colonnes du tableau source commencent à 1.",
     "The column number is not valid: the columns of the source array start at 1.",
     "El número de columna no es válido: las columnas de la matriz de origen empiezan en 1."},
    {4343,
     "Le tableau source est introuvable. Indiquez un tableau à une ou deux dimensions, ou un tableau de structures.",
     "The source array was not found. Name an array of one or two dimensions, or an array of structures.",
     "No se encontró la matriz de origen. Indique una matriz de una o dos dimensiones, o una matriz de estructuras."},
    {4346, "&Aire", "&Area", "Áre&a"},
    {4347, "Aire &profondeur (3DS)", "Area in &depth (3D)", "Área en &profundidad (3D)"},
    {4348, "Aire &empilée (3DS)", "&Stacked area (3D)", "Área &apilada (3D)"},
    {4349, "&Vison 3D Spatiale", "Spatial 3D &view", "&Vista 3D espacial"},
    {4368, "Ce point n'a pas de valeur. Vérifiez les numéros de série et de point.",
     "This point has no value. Check the series and point numbers.",
     "Este punto no tiene valor. Compruebe los números de serie y de punto."},
    {4393, "Cet élément du graphe n'a pas cette propriété.", "This chart element has no such property.",
     "Este elemento del gráfico no tiene esa propiedad."},
    {4577, "&Haut", "&Top", "&Arriba"},
    {4578, "&Bas", "&Bottom", "A&bajo"},
    {4609,
     "Ces graphes ne peuvent pas être liés. LinkChart affiche une courbe ou une aire dans un histogramme, un nuage de "
     "points ou un graphe boursier, minimum-maximum ou en cascade.",
     "These charts cannot be linked. LinkChart shows a line or area chart inside a column, scatter, stock, "
     "minimum-maximum or waterfall chart.",
     "Estos gráficos no se pueden vincular. LinkChart muestra un gráfico de líneas o de área dentro de uno de "
     "columnas, de dispersión, de cotizaciones, de mínimo-máximo o de cascada."},
    {4691, "Aucun élément du graphe n'a encore été survolé. Passez une position à PointProperty.",
     "No element of the chart has been pointed at yet. Pass a position to PointProperty.",
     "Todavía no se ha señalado ningún elemento del gráfico. Pase una posición a PointProperty."},
    {4692, "Un graphe dessiné par Direct3D ne renseigne pas sur ses points. Choisissez un type 2D.",
     "A chart drawn by Direct3D tells nothing about its points. Choose a 2D type.",
     "Un gráfico dibujado con Direct3D no informa sobre sus puntos. Elija un tipo 2D."},
    {4695,
     "Ce graphe appartient à un champ graphe : sa destination ne peut pas changer. Créez un autre graphe pour dessiner "
     "ailleurs.",
     "This chart belongs to a chart control, so its target cannot change. Create another chart to draw elsewhere.",
     "Este gráfico pertenece a un control de gráfico y su destino no puede cambiar. Cree otro gráfico para dibujar en "
     "otro lugar."},
    {4707,
     "Ce graphe ne peut pas donner cette propriété ou cette position. Vérifiez qu'elle existe pour son type, que le "
     "graphe a été dessiné, et que le point demandé a une valeur.",
     "This chart cannot give that property or position. Check that its type has it, that the chart has been drawn, "
     "and that the point asked for has a value.",
     "Este gráfico no puede dar esa propiedad o posición. Compruebe que su tipo la tiene, que el gráfico se ha "
     "dibujado y que el punto pedido tiene un valor."},
    // The default tooltip of a point with several values.
    {5636, "%1%2Minimum : [%%MIN%%]\r\nMaximum : [%%MAX%%]\r\nOuverture : [%%DEBUT%%]\r\nClôture : [%%FIN%%]",
     "%1%2Minimum: [%%MIN%%]\r\nMaximum: [%%MAX%%]\r\nOpening: [%%DEBUT%%]\r\nClosing: [%%FIN%%]",
     "%1%2Mínimo: [%%MIN%%]\r\nMáximo: [%%MAX%%]\r\nApertura: [%%DEBUT%%]\r\nCierre: [%%FIN%%]"},
    {5994, "H&émicycle", "&Half pie", "&Semicírculo"},
    {5995, "&Donut", "&Donut", "&Anillo"},
    {5996, "&Radar", "&Radar", "Rad&ial"},
    {5997, "Aire", "Area", "Área"},
    ReservedMessage(5998),
    {6012, "&Zoom", "&Zoom", "&Zoom"},
    {6013, "Zoom &Horizontal", "&Horizontal zoom", "Zoom &horizontal"},
    {6014, "Zoom &Vertical", "&Vertical zoom", "Zoom &vertical"},
    {6015, "Zoom &Initial", "&Initial zoom", "Zoom &inicial"},
    {6017, "Histogramme &horizontal", "&Horizontal bar", "Barras &horizontales"},
    {6018, "Histogramme e&mpilé horizontal", "Stacked horizontal &bar", "&Barras horizontales apiladas"},
    {6103, "Série %1!d!", "Series %1!d!", "Serie %1!d!"},
    {6144, "Le graphe ne peut pas être dessiné : l'hôte ne fournit pas le service de dessin \"MainPnt\".",
     "The chart cannot be drawn: the host does not provide the painting service \"MainPnt\".",
     "No se puede dibujar el gráfico: el anfitrión no ofrece el servicio de dibujo \"MainPnt\"."},
    // Warnings of a chart have its name as their insert.
    {6329,
     "Graphe \"%1\" : il est dessiné sans marge, jusqu'aux bords de son rectangle. Laissez de la place autour de lui, "
     "par exemple avec ChartRectangle.",
     "Chart \"%1\": it is drawn without a margin, up to the edges of its rectangle. Leave room around it, for instance "
     "with ChartRectangle.",
     "Gráfico \"%1\": se dibuja sin margen, hasta los bordes de su rectángulo. Deje espacio a su alrededor, por "
     "ejemplo con ChartRectangle."},
    {6330,
     "Graphe \"%1\" : l'axe X n'a pas de pas de graduation utilisable ; un pas est calculé. Fixez-en un avec AxisStep, "
     "ou activez ParameterAutomaticXStep avec ChartParameter.",
     "Chart \"%1\": the X axis has no usable tick step, so one is worked out. Set one with AxisStep, or turn "
     "ParameterAutomaticXStep on with ChartParameter.",
     "Gráfico \"%1\": el eje X no tiene un paso de graduación utilizable; se calcula uno. Fije uno con AxisStep o "
     "active ParameterAutomaticXStep con ChartParameter."},
    {6331,
     "Graphe \"%1\" : l'axe Y n'a pas de pas de graduation utilisable ; un pas est calculé. Fixez-en un avec AxisStep, "
     "ou activez ParameterAutomaticYStep avec ChartParameter.",
     "Chart \"%1\": the Y axis has no usable tick step, so one is worked out. Set one with AxisStep, or turn "
     "ParameterAutomaticYStep on with ChartParameter.",
     "Gráfico \"%1\": el eje Y no tiene un paso de graduación utilizable; se calcula uno. Fije uno con AxisStep o "
     "active ParameterAutomaticYStep con ChartParameter."},
    {6415,
     "Graphe \"%1\" : l'hôte n'a pas approuvé cet appel de DrawChart. Le dessin a lieu quand même ; si rien "
     "n'apparaît, vérifiez la destination du graphe.",
     "Chart \"%1\": the host did not approve this call of DrawChart. The drawing goes ahead; if nothing appears, check "
     "the chart's target.",
     "Gráfico \"%1\": el anfitrión no aprobó esta llamada a DrawChart. El dibujo se realiza de todos modos; si no "
     "aparece nada, compruebe el destino del gráfico."},
    {6552, "&Bulles", "&Bubble", "&Burbujas"},
    {7044, "Entonn&oir", "&Funnel", "&Embudo"},
    {7232, "&Surface", "S&urface", "&Superficie"},
    {7359,
     "Cette fonction ne s'applique pas à ce type de graphe. HeatMapValue demande TypeHeatMap, XYZValueAt demande "
     "TypeSurface, et XYZValue l'un des deux ou TypePointCloud.",
     "This function does not apply to this chart type. HeatMapValue needs TypeHeatMap, XYZValueAt needs TypeSurface, "
     "and XYZValue either of them or TypePointCloud.",
     "Esta función no se aplica a este tipo de gráfico. HeatMapValue necesita TypeHeatMap, XYZValueAt necesita "
     "TypeSurface, y XYZValue uno de los dos o TypePointCloud."},
    {7605, "&Waterfall", "&Waterfall", "Cascada"},
    {7925, "Animer le graphe", "Animate the chart", "Animar el gráfico"},
    {7960, "Secteur &multiniveau", "&Multi-level pie", "Circular &multinivel"},
    {8090, "Activer la mire", "Show the crosshair", "Activar la mira"},
    {8097,
     "Graphe \"%1\" : une valeur est négative. Un secteur multiniveau ou un anneau n'est pas dessiné tant qu'il en "
     "contient une : corrigez-la, ou choisissez un type à axes.",
     "Chart \"%1\": a value is negative. A multi-level pie or a ring is not drawn while it holds one: correct it, or "
     "choose a type with axes.",
     "Gráfico \"%1\": un valor es negativo. Un circular multinivel o un anillo no se dibuja mientras contenga alguno: "
     "corríjalo o elija un tipo con ejes."},
    {8249, "Heat Map", "Heat map", "Mapa de calor"},
    ReservedMessage(8997),
    {9090,
     "Graphe \"%1\" : l'anticrénelage est désactivé. Pour des contours lisses, activez ParameterAntialiasing avec "
     "ChartParameter.",
     "Chart \"%1\": antialiasing is off. For smooth edges, turn ParameterAntialiasing on with ChartParameter.",
     "Gráfico \"%1\": el suavizado de bordes está desactivado. Para obtener bordes suaves, active "
     "ParameterAntialiasing con ChartParameter."},
    {9091,
     "Graphe \"%1\" : les contours ont une couleur fixe. Pour qu'ils suivent leur remplissage, donnez à ColourOutline "
     "la couleur 0xFF000001 avec ChartColour.",
     "Chart \"%1\": outlines have a fixed colour. To have them follow their fill, give ColourOutline the colour "
     "0xFF000001 with ChartColour.",
     "Gráfico \"%1\": los contornos tienen un color fijo. Para que sigan a su relleno, dé a ColourOutline el color "
     "0xFF000001 con ChartColour."},
    {9092,
     "Graphe \"%1\" : la coloration par rang est activée, ce qui dessine tout secteur en 3D. Pour un secteur plat, "
     "désactivez ParameterColoursByRank avec ChartParameter.",
     "Chart \"%1\": colouring by rank is on, which draws any pie in 3D. For a flat pie, turn ParameterColoursByRank "
     "off with ChartParameter.",
     "Gráfico \"%1\": el coloreado por rango está activado, lo que dibuja todo circular en 3D. Para uno plano, "
     "desactive ParameterColoursByRank con ChartParameter."},
    {9093, "Graphe \"%1\" : le dégradé est activé. Des couleurs unies se lisent mieux : désactivez-le avec Gradient.",
     "Chart \"%1\": the gradient is on. Plain colours are easier to read: turn it off with Gradient.",
     "Gráfico \"%1\": el degradado está activado. Los colores lisos se leen mejor: desactívelo con Gradient."},
    {9094,
     "Graphe \"%1\" : les labels qui se chevauchent peuvent être masqués. S'il en manque, agrandissez le graphe ou "
     "choisissez une police plus petite avec LabelFont.",
     "Chart \"%1\": labels that collide may be hidden. If some are missing, enlarge the chart or choose a smaller font "
     "with LabelFont.",
     "Gráfico \"%1\": las etiquetas que se superponen pueden ocultarse. Si falta alguna, agrande el gráfico o elija "
     "una fuente menor con LabelFont."},
    {9095,
     "Graphe \"%1\" : les labels sont conservés même s'ils se chevauchent. Dans ce cas, agrandissez le graphe ou "
     "choisissez une police plus petite avec LabelFont.",
     "Chart \"%1\": labels are kept even where they collide. If some do, enlarge the chart or choose a smaller font "
     "with LabelFont.",
     "Gráfico \"%1\": las etiquetas se conservan aunque se superpongan. Si ocurre, agrande el gráfico o elija una "
     "fuente menor con LabelFont."},
    {9096, "Graphe \"%1\" : le relief est activé. Les valeurs se comparent mieux sans lui : passez 0 à ReliefDepth.",
     "Chart \"%1\": the relief is on. Values are easier to compare without it: pass 0 to ReliefDepth.",
     "Gráfico \"%1\": el relieve está activado. Los valores se comparan mejor sin él: pase 0 a ReliefDepth."},
    {9097,
     "Graphe \"%1\" : il est créé par CreateChart. Le graphe d'un champ graphe a un aspect par défaut plus soigné, et "
     "offre en plus le zoom et l'animation.",
     "Chart \"%1\": it is made by CreateChart. The chart of a chart control has a finer look by default, and adds zoom "
     "and animation.",
     "Gráfico \"%1\": se crea con CreateChart. El gráfico de un control de gráfico tiene un aspecto predeterminado más "
     "cuidado y añade zoom y animación."},
    {9232, "Le numéro de série doit être supérieur ou égal à 1.", "The series number must be 1 or more.",
     "El número de serie debe ser 1 o mayor."},
    {10665,
     "La catégorie n'est ni une date, ni une heure, ni une durée. Passez l'un de ces types pour la placer sur un axe "
     "temporel.",
     "The category is not a date, a time or a duration. Pass one of these types to place it on a time axis.",
     "La categoría no es una fecha, una hora ni una duración. Use uno de estos tipos para situarla en un eje de "
     "tiempo."},
    // The default tooltip of a range.
    {10740, "%1de [%%DEBUT%%] à [%%FIN%%]", "%1[%%DEBUT%%] to [%%FIN%%]", "%1de [%%DEBUT%%] a [%%FIN%%]"},
    ReservedMessage(10904),
    {11398, "Catégorie %1!d!", "Category %1!d!", "Categoría %1!d!"},
    {11714, "Direct3D 9 n'est pas disponible. Installez-le ou choisissez un type de graphe 2D.",
     "Direct3D 9 is not available. Install it or choose a 2D chart type.",
     "Direct3D 9 no está disponible. Instálelo o elija un tipo de gráfico 2D."},
    {11715, "Direct3D a signalé une erreur. Vérifiez le pilote graphique ou choisissez un type de graphe 2D.",
     "Direct3D reported an error. Check the graphics driver or choose a 2D chart type.",
     "Direct3D ha notificado un error. Compruebe el controlador gráfico o elija un tipo de gráfico 2D."},
    {11812, "L'opacité %1!d! n'est pas comprise entre 0 et 100 %% ; 0 est utilisé à la place.",
     "The opacity %1!d! does not lie between 0 and 100%%; 0 is used instead.",
     "La opacidad %1!d! no está entre 0 y 100 %%; se usa 0 en su lugar."},
    // Units of size; "(s)" becomes the plural.
    {25202, "octet(s);Ko;Mo;Go;To;Po", "byte(s);KB;MB;GB;TB;PB", "byte(s);KB;MB;GB;TB;PB"},
    ReservedMessage(25852),
    ReservedMessage(28001),
    ReservedMessage(28002),
    ReservedMessage(28003),
    ReservedMessage(28004),
    ReservedMessage(28005),
    ReservedMessage(28008),
    ReservedMessage(28009),
    ReservedMessage(28010),
    ReservedMessage(28011),
    ReservedMessage(28123),
    ReservedMessage(28124),
    ReservedMessage(28125),
    ReservedMessage(28126),
    ReservedMessage(28127),
    ReservedMessage(28128),
    ReservedMessage(28129),
    ReservedMessage(28130),
    ReservedMessage(28131),
    ReservedMessage(28132),
    ReservedMessage(28133),
    ReservedMessage(28134),
    ReservedMessage(28135),
    ReservedMessage(28136),
    ReservedMessage(28137),
    ReservedMessage(28138),
    ReservedMessage(28139),
    ReservedMessage(28140),
    ReservedMessage(28145),
    ReservedMessage(28146),
    // Months, then days from Monday.
    {28192, "Janvier", "January", "Enero"},
    {28193, "Février", "February", "Febrero"},
    {28194, "Mars", "March", "Marzo"},
    {28195, "Avril", "April", "Abril"},
    {28196, "Mai", "May", "Mayo"},
    {28197, "Juin", "June", "Junio"},
    {28198, "Juillet", "July", "Julio"},
    {28199, "Août", "August", "Agosto"},
    {28200, "Septembre", "September", "Septiembre"},
    {28201, "Octobre", "October", "Octubre"},
    {28202, "Novembre", "November", "Noviembre"},
    {28203, "Décembre", "December", "Diciembre"},
    {28204, "Lundi", "Monday", "Lunes"},
    {28205, "Mardi", "Tuesday", "Martes"},
    {28206, "Mercredi", "Wednesday", "Miércoles"},
    {28207, "Jeudi", "Thursday", "Jueves"},
    {28208, "Vendredi", "Friday", "Viernes"},
    {28209, "Samedi", "Saturday", "Sábado"},
    {28210, "Dimanche", "Sunday", "Domingo"},
    ReservedMessage(28227),
    ReservedMessage(28248),
    ReservedMessage(28259),
    ReservedMessage(28307),
    ReservedMessage(28555),
    // The unit letters of duration masks. Programs hold such masks, so the letters are the same in every language.
    {28577, "J", "J", "J"},
    {28578, "H", "H", "H"},
    {28579, "M", "M", "M"},
    {28580, "S", "S", "S"},
    {28581, "L", "L", "L"},
};

}  // namespace qelmar
