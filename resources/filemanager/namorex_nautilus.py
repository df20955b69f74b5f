# Nautilus's menu item "Add Extensions with Namorex" (a nautilus-python
# extension: Debian's python3-nautilus loads it from
# PREFIX/share/nautilus-python/extensions or ~/.local/share/...).
import subprocess

from gi.repository import GObject, Nautilus


class NamorexMenuProvider(GObject.GObject, Nautilus.MenuProvider):
    # Nautilus 43 calls get_file_items(files); older ones (window, files).
    def get_file_items(self, *args):
        files = args[-1]
        paths = [f.get_location().get_path() for f in files]
        if not paths or None in paths:
            return []  # only local files and folders have a path to rename
        item = Nautilus.MenuItem(name="Namorex::AddExtensions",
                                 label="Add Extensions with Namorex",
                                 icon="namorex")
        item.connect("activate", self._activate, paths)
        return [item]

    def _activate(self, _item, paths):
        # The running window takes the paths; otherwise one opens for them.
        # Nautilus does not wait for it.
        subprocess.Popen(["namorex", "--", *paths], start_new_session=True,
                         stdin=subprocess.DEVNULL)
