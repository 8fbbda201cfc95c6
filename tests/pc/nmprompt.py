#!/usr/bin/python3
# A NetworkManager whose checkpoints wait on an administrator's password: on the bus at argv[1]
# it owns NetworkManager's name and has one wired device that answers its reads at once; a
# CheckpointCreate is answered only when a line "answer" comes on standard input. It prints
# "checkpoint asked", "created PATH", "adjusted PATH" and "destroyed PATH" as they happen.
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

NM = 'org.freedesktop.NetworkManager'
PATH = '/org/freedesktop/NetworkManager'
DEVICE = PATH + '/Devices/1'
DEVICE_IFACE = NM + '.Device'

held = []
made = [0]


def say(text):
    print(text, flush=True)


class Manager(dbus.service.Object):
    @dbus.service.method(NM, in_signature='', out_signature='ao')
    def GetDevices(self):
        return [dbus.ObjectPath(DEVICE)]

    @dbus.service.method(NM, in_signature='aouu', out_signature='o',
                         async_callbacks=('reply', 'error'))
    def CheckpointCreate(self, devices, rollback, flags, reply, error):
        held.append(reply)
        say('checkpoint asked')

    @dbus.service.method(NM, in_signature='ou', out_signature='')
    def CheckpointAdjustRollbackTimeout(self, checkpoint, seconds):
        say('adjusted ' + checkpoint)

    @dbus.service.method(NM, in_signature='o', out_signature='')
    def CheckpointDestroy(self, checkpoint):
        say('destroyed ' + checkpoint)


class Device(dbus.service.Object):
    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature='s', out_signature='a{sv}')
    def GetAll(self, interface):
        if interface != DEVICE_IFACE:
            return dbus.Dictionary({}, signature='sv')
        return dbus.Dictionary({
            'DeviceType': dbus.UInt32(1),
            'Udi': '/sys/devices/pci0000:00/0000:00:03.0/net/eth0',
            'Product': 'Test Ethernet',
            'Interface': 'eth0',
            'State': dbus.UInt32(100),
            'Managed': True,
            'ActiveConnection': dbus.ObjectPath('/'),
            'AvailableConnections': dbus.Array([], signature='o'),
            'Ip4Config': dbus.ObjectPath('/'),
        }, signature='sv')


def answer(source, condition):
    line = sys.stdin.readline()
    if not line:
        GLib.MainLoop().quit()
        return False
    if line.strip() == 'answer' and held:
        made[0] += 1
        path = PATH + '/Checkpoint/%d' % made[0]
        # Said before the answer goes, so a test that has the answer finds the line.
        say('created ' + path)
        held.pop(0)(dbus.ObjectPath(path))
    return True


dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.bus.BusConnection(sys.argv[1])
Manager(bus, PATH)
Device(bus, DEVICE)
name = dbus.service.BusName(NM, bus)
GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, answer)
say('ready')
GLib.MainLoop().run()
