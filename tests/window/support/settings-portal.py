"""Stands in for a desktop's settings portal. It prefers dark, and announces light on SIGUSR1."""

import signal

from gi.repository import Gio, GLib

PATH = "/org/freedesktop/portal/desktop"
NAME = "org.freedesktop.portal.Settings"
SETTING = ("org.freedesktop.appearance", "color-scheme")
DARK, LIGHT = GLib.Variant("u", 1), GLib.Variant("u", 2)
INTERFACE = f"""<node><interface name="{NAME}"><method name="Read">
  <arg type="s"/><arg type="s"/><arg type="v" direction="out"/>
</method></interface></node>"""


def read(_bus, _sender, _path, _interface, _method, arguments, call):
    if arguments.unpack() == SETTING:
        call.return_value(GLib.Variant("(v)", (GLib.Variant("v", DARK),)))
    else:
        call.return_dbus_error("org.freedesktop.portal.Error.NotFound", "No such setting")


def turn_light():
    bus.emit_signal(None, PATH, NAME, "SettingChanged", GLib.Variant("(ssv)", (*SETTING, LIGHT)))


bus = Gio.bus_get_sync(Gio.BusType.SESSION)
bus.register_object(PATH, Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0], read)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, turn_light)
Gio.bus_own_name_on_connection(bus, "org.freedesktop.portal.Desktop", Gio.BusNameOwnerFlags.NONE)
GLib.MainLoop().run()
