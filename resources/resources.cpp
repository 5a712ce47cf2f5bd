// Anchor of the resource library; the icons and themes are added by qt_add_resources.
