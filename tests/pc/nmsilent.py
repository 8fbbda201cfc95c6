#!/usr/bin/python3
# A NetworkManager that has wedged: on the bus at argv[1] it owns NetworkManager's name and
# lists four devices, but never answers a read of their properties; it prints "asked" for
# each read it leaves unanswered, and "marked" when a test's Mark comes, so that the test knows
# it has heard all that came before on that connection.
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

NM = 'org.freedesktop.NetworkManager'
PATH = '/org/freedesktop/NetworkManager'
DEVICES = [dbus.ObjectPath(PATH + '/Devices/%d' % n) for n in range(1, 5)]


class Manager(dbus.service.Object):
    @dbus.service.method(NM, in_signature='', out_signature='ao')
    def GetDevices(self):
        return DEVICES

    @dbus.service.method('org.routewise.StandIn', in_signature='', out_signature='')
    def Mark(self):
        print('marked', flush=True)


class Silent(dbus.service.Object):
    # The answer is never sent: the caller waits for as long as it is willing to.
    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature='s', out_signature='a{sv}',
                         async_callbacks=('reply', 'error'))
    def GetAll(self, interface, reply, error):
        print('asked', flush=True)

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature='ss', out_signature='v',
                         async_callbacks=('reply', 'error'))
    def Get(self, interface, name, reply, error):
        print('asked', flush=True)


dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.bus.BusConnection(sys.argv[1])
Manager(bus, PATH)
silent = [Silent(bus, path) for path in DEVICES]
name = dbus.service.BusName(NM, bus)
print('ready', flush=True)
GLib.MainLoop().run()
