#include "Branding.h"

QByteArray BlockMarker() {
    return {};
}
bool MarkerAt(QByteArrayView, qsizetype) {
    return false;
}
qsizetype FindLastMarker(QByteArrayView) {
    return -1;
}
bool ExtractBrandingBlock(const QString &, const QString &) {
    return false;
}
BrandingOptions DefaultBrandingOptions(const QString &defaultFontName) {
    BrandingOptions options;
    for (auto &link : options.links)
        link.fontName = defaultFontName;
    return options;
}
BrandingOptions ReadBrandingOptions(const QString &, const QString &defaultFontName) {
    return DefaultBrandingOptions(defaultFontName);
}
