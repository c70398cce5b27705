// The .NET peer of the save-file tests: classes shaped like the game's save record, written
// and read with BinaryFormatter. It writes records of known content for the game to read,
// reads the game's files and prints them field by field (floats as their exact bits), and
// times its own serializer for the benchmark.
//
//   NrbfPeer.exe write KIND FILE     writes the record KIND
//   NrbfPeer.exe print KIND          prints the record KIND as built in memory
//   NrbfPeer.exe read FILE           reads FILE (resolving types by full name) and prints it
//   NrbfPeer.exe bench KIND COUNT    times COUNT serializations and deserializations of KIND
//   NrbfPeer.exe bench-file FILE COUNT   the same for the record read from FILE
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;
using Data;
using Entities;

namespace Data {

[Serializable]
public class Pocket {
    public Dictionary<string, float> Items = new Dictionary<string, float>();
    [NonSerialized] public Action<string> OnItemChanged;

    public Pocket Add(string id, float value) {
        Items.Add(id, value);
        return this;
    }
}

}  // namespace Data

namespace Entities {

[Serializable]
public class Planet {
    public Pocket _planetPocket = new Pocket();
    public Pocket _spaceShipPocket = new Pocket();
    public float _progress;
    public int _mineSpeedLevel;
    public int _shipSpeedLevel;
    public int _capacityLevel;
    public bool _isOpen;
    public int _id;
    [NonSerialized] public object _settings;
    [NonSerialized] public object _playerPocketService;
}

[Serializable]
public class Bench {
    public int _benchId;
    public int _id;
    public int _recipeId;
    public Pocket _frozenResources = new Pocket();
    public float _secondsPassed;
    public bool _isStarted;
    [NonSerialized] public object _recipeService;
    [NonSerialized] public bool WasUpdated;
}

[Serializable]
public class GameTask {
    public int BranchId;
    public int Id;
    public int CurrentCount;
}

[Serializable]
public class GlobalSave {
    public Pocket PlayerPocket = new Pocket();
    public Dictionary<int, Planet> Planets = new Dictionary<int, Planet>();
    public List<int> UnlockedAbilities = new List<int>();
    public List<GameTask> Tasks = new List<GameTask>();
    public List<Bench> Workshops = new List<Bench>();
    public List<Bench> Recyclings = new List<Bench>();
    public int LastFirstBenchUnlockedRecepie;
    public int LastSecondBenchUnlockedRecepie;
    public long[] Boosts = new long[3];
    public int BoostPlanetId;
    public int TutorialStep;
    public long LastUpdatedTime;
}

}  // namespace Entities

// Resolves every type by its full name in this program or in mscorlib, whatever assembly
// the stream names (the game writes its own library name).
sealed class FullNameBinder : SerializationBinder {
    public readonly List<string> Remapped = new List<string>();

    public override Type BindToType(string assemblyName, string typeName) {
        Type type = Type.GetType(typeName + ", " + assemblyName, ResolveAssembly, ResolveType);
        if (type == null) {
            throw new SerializationException("cannot resolve " + typeName + " in " + assemblyName);
        }
        return type;
    }

    Assembly ResolveAssembly(AssemblyName name) {
        if (name.Name == "mscorlib") {
            return typeof(object).Assembly;
        }
        Assembly own = Assembly.GetExecutingAssembly();
        if (name.Name != own.GetName().Name && !Remapped.Contains(name.FullName)) {
            Remapped.Add(name.FullName);
        }
        return own;
    }

    static Type ResolveType(Assembly assembly, string name, bool ignoreCase) {
        if (assembly != null) {
            Type found = assembly.GetType(name, false, ignoreCase);
            if (found != null) {
                return found;
            }
        }
        return Assembly.GetExecutingAssembly().GetType(name, false, ignoreCase) ??
               typeof(object).Assembly.GetType(name, false, ignoreCase);
    }
}

static class Records {
    static readonly string[] Resources = {
        "Soft", "Hard", "Iron", "Copper", "Silver", "Gold", "Titanium", "Cobalt", "Nickel",
        "Crystal", "Steel", "Bronze", "Wire", "Plate", "Gear", "Circuit", "Engine", "Battery",
        "Drone", "Reactor"};

    public static GlobalSave Build(string kind) {
        switch (kind) {
            case "newgame": return NewGame();
            case "sample": return Sample();
            case "large": return Large();
            case "extremes": return Extremes();
            case "emptied": return Emptied();
            case "spare": return Spare();
            case "shared": return Shared();
            default: throw new ArgumentException("unknown record kind " + kind);
        }
    }

    // What the game creates on a first launch.
    static GlobalSave NewGame() {
        GlobalSave save = new GlobalSave();
        save.PlayerPocket.Add("Soft", 100f);
        return save;
    }

    static Planet MakePlanet(int id, bool open, float progress, int level) {
        Planet planet = new Planet();
        planet._id = id;
        planet._isOpen = open;
        planet._progress = progress;
        planet._mineSpeedLevel = level;
        planet._shipSpeedLevel = level + 1;
        planet._capacityLevel = level + 2;
        return planet;
    }

    static Bench MakeBench(int benchId, int id, int recipe, bool started, float seconds) {
        Bench bench = new Bench();
        bench._benchId = benchId;
        bench._id = id;
        bench._recipeId = recipe;
        bench._isStarted = started;
        bench._secondsPassed = seconds;
        return bench;
    }

    static GameTask MakeTask(int branch, int id, int count) {
        GameTask task = new GameTask();
        task.BranchId = branch;
        task.Id = id;
        task.CurrentCount = count;
        return task;
    }

    static GlobalSave Sample() {
        GlobalSave save = new GlobalSave();
        save.PlayerPocket.Add("Soft", 123.5f).Add("Hard", 7f).Add("Iron", 0.1f);
        Planet first = MakePlanet(0, true, 0.25f, 2);
        first._planetPocket.Add("Iron", 12.75f);
        first._spaceShipPocket.Add("Iron", 3f);
        save.Planets.Add(0, first);
        save.Planets.Add(1, MakePlanet(1, false, 0f, 1));
        save.UnlockedAbilities.Add(3);
        save.UnlockedAbilities.Add(9);
        save.UnlockedAbilities.Add(6);
        save.Tasks.Add(MakeTask(0, 1, 5));
        save.Tasks.Add(MakeTask(1, 4, 0));
        Bench workshop = MakeBench(0, 0, 2, true, 1.5f);
        workshop._frozenResources.Add("Iron", 4f);
        save.Workshops.Add(workshop);
        save.Recyclings.Add(MakeBench(1, 0, 7, false, 0f));
        save.LastFirstBenchUnlockedRecepie = 2;
        save.LastSecondBenchUnlockedRecepie = 7;
        save.Boosts[1] = 1766000000L;
        save.Boosts[2] = 5L;
        save.BoostPlanetId = 1;
        save.TutorialStep = 6;
        save.LastUpdatedTime = 1766012345L;
        return save;
    }

    // Every planet, both kinds of bench, a full pocket and many tasks.
    static GlobalSave Large() {
        GlobalSave save = new GlobalSave();
        for (int i = 0; i < Resources.Length; i++) {
            save.PlayerPocket.Add(Resources[i], 1000.5f * (i + 1));
        }
        for (int id = 0; id < 12; id++) {
            Planet planet = MakePlanet(id, id < 10, id / 12f, 1 + id % 5);
            for (int r = 2; r < 2 + id % 4 + 1; r++) {
                planet._planetPocket.Add(Resources[r + id % 6], 10.25f * r);
                planet._spaceShipPocket.Add(Resources[r + id % 6], 1.5f * r);
            }
            save.Planets.Add(id, planet);
        }
        int[] abilities = {0, 1, 2, 3, 5, 6};
        foreach (int ability in abilities) {
            save.UnlockedAbilities.Add(ability);
        }
        for (int i = 0; i < 10; i++) {
            save.Tasks.Add(MakeTask(i, i * 3 + 1, i * 7));
        }
        for (int i = 0; i < 7; i++) {
            Bench bench = MakeBench(0, i, 10 + i, i % 2 == 0, i * 0.75f);
            bench._frozenResources.Add(Resources[2 + i], 2f + i);
            save.Workshops.Add(bench);
        }
        for (int i = 0; i < 4; i++) {
            save.Recyclings.Add(MakeBench(1, i, 20 + i, i == 1, i * 1.25f));
        }
        save.LastFirstBenchUnlockedRecepie = 16;
        save.LastSecondBenchUnlockedRecepie = 23;
        save.Boosts[0] = 1766003600L;
        save.Boosts[1] = 1766007200L;
        save.Boosts[2] = 1766010800L;
        save.BoostPlanetId = 7;
        save.TutorialStep = 11;
        save.LastUpdatedTime = 1766000000L;
        return save;
    }

    // Values at the edges: floats that are not finite, -0, the extremes, ids outside ASCII.
    static GlobalSave Extremes() {
        GlobalSave save = new GlobalSave();
        save.PlayerPocket.Add("Soft", float.NaN).Add("Hard", -0f).Add("Железо", float.PositiveInfinity)
            .Add("鉄", float.NegativeInfinity).Add("\U0001F680 Rocket", float.MaxValue)
            .Add("Dust", float.Epsilon).Add("", -float.MaxValue);
        Planet planet = MakePlanet(int.MaxValue, true, float.NaN, int.MaxValue);
        planet._planetPocket.Add("Ünobtainium", 1e-38f);
        save.Planets.Add(int.MaxValue, planet);
        save.Planets.Add(int.MinValue, MakePlanet(int.MinValue, false, -0f, int.MinValue));
        save.UnlockedAbilities.Add(int.MinValue);
        save.UnlockedAbilities.Add(int.MaxValue);
        save.Tasks.Add(MakeTask(int.MinValue, -1, int.MaxValue));
        save.Workshops.Add(MakeBench(0, -1, int.MaxValue, true, float.PositiveInfinity));
        save.LastFirstBenchUnlockedRecepie = int.MinValue;
        save.LastSecondBenchUnlockedRecepie = int.MaxValue;
        save.Boosts[0] = long.MinValue;
        save.Boosts[1] = long.MaxValue;
        save.Boosts[2] = -1L;
        save.BoostPlanetId = -7;
        save.TutorialStep = int.MaxValue;
        save.LastUpdatedTime = long.MaxValue;
        return save;
    }

    // Dictionaries that held items and were emptied (four members, no pairs), and one whose
    // removal left a hole that a later Add filled (enumeration order is not insertion order).
    static GlobalSave Emptied() {
        GlobalSave save = new GlobalSave();
        save.PlayerPocket.Add("Soft", 1f).Add("Hard", 2f).Add("Iron", 3f);
        save.PlayerPocket.Items.Remove("Hard");
        save.PlayerPocket.Items.Add("Gold", 4f);
        Planet planet = MakePlanet(3, true, 0.5f, 1);
        planet._planetPocket.Add("Iron", 1f);
        planet._planetPocket.Items.Remove("Iron");
        save.Planets.Add(3, planet);
        save.Planets.Add(4, MakePlanet(4, false, 0f, 1));
        save.Planets.Remove(4);
        Bench bench = MakeBench(0, 0, 1, false, 0f);
        bench._frozenResources.Add("Iron", 1f);
        bench._frozenResources.Items.Clear();
        save.Workshops.Add(bench);
        return save;
    }

    // Lists whose backing arrays are longer than their counts, or exactly as long.
    static GlobalSave Spare() {
        GlobalSave save = new GlobalSave();
        save.PlayerPocket.Add("Soft", 5f);
        save.UnlockedAbilities = new List<int>(32);
        save.UnlockedAbilities.Add(4);
        save.Tasks = new List<GameTask>(new[] {MakeTask(0, 0, 0), MakeTask(0, 1, 1), MakeTask(0, 2, 2)});
        save.Workshops = new List<Bench>(300);
        save.Workshops.Add(MakeBench(0, 0, 1, true, 2f));
        save.Recyclings.Add(MakeBench(1, 0, 2, false, 0f));
        save.Recyclings.Add(MakeBench(1, 1, 3, false, 0f));
        save.Recyclings.TrimExcess();
        return save;
    }

    // One pocket object held twice (the game never does this; a reader must still cope).
    static GlobalSave Shared() {
        GlobalSave save = new GlobalSave();
        Planet planet = MakePlanet(0, true, 0f, 1);
        planet._planetPocket.Add("Iron", 2f);
        planet._spaceShipPocket = planet._planetPocket;
        save.Planets.Add(0, planet);
        save.PlayerPocket = planet._planetPocket;
        return save;
    }
}

// Field-by-field text of a record; floats as the hex of their bits, strings with every
// character outside printable ASCII as \uXXXX (UTF-16 code units).
static class Printer {
    public static string Print(GlobalSave save) {
        StringBuilder text = new StringBuilder();
        text.Append("GlobalSave\n");
        text.Append("PlayerPocket ").Append(PocketText(save.PlayerPocket)).Append('\n');
        if (save.Planets == null) {
            text.Append("Planets null\n");
        } else {
            text.Append("Planets ").Append(save.Planets.Count).Append('\n');
            foreach (KeyValuePair<int, Planet> pair in save.Planets) {
                Planet p = pair.Value;
                text.Append("Planet key=").Append(pair.Key).Append(" _id=").Append(p._id)
                    .Append(" _isOpen=").Append(p._isOpen ? "true" : "false")
                    .Append(" _progress=").Append(Bits(p._progress))
                    .Append(" _mineSpeedLevel=").Append(p._mineSpeedLevel)
                    .Append(" _shipSpeedLevel=").Append(p._shipSpeedLevel)
                    .Append(" _capacityLevel=").Append(p._capacityLevel).Append('\n');
                text.Append("_planetPocket ").Append(PocketText(p._planetPocket)).Append('\n');
                text.Append("_spaceShipPocket ").Append(PocketText(p._spaceShipPocket)).Append('\n');
            }
        }
        text.Append("UnlockedAbilities");
        if (save.UnlockedAbilities == null) {
            text.Append(" null");
        } else {
            foreach (int ability in save.UnlockedAbilities) {
                text.Append(' ').Append(ability);
            }
        }
        text.Append('\n');
        if (save.Tasks == null) {
            text.Append("Tasks null\n");
        } else {
            text.Append("Tasks ").Append(save.Tasks.Count).Append('\n');
            foreach (GameTask task in save.Tasks) {
                text.Append("GameTask BranchId=").Append(task.BranchId).Append(" Id=").Append(task.Id)
                    .Append(" CurrentCount=").Append(task.CurrentCount).Append('\n');
            }
        }
        Benches(text, "Workshops", save.Workshops);
        Benches(text, "Recyclings", save.Recyclings);
        text.Append("LastFirstBenchUnlockedRecepie ").Append(save.LastFirstBenchUnlockedRecepie).Append('\n');
        text.Append("LastSecondBenchUnlockedRecepie ").Append(save.LastSecondBenchUnlockedRecepie).Append('\n');
        text.Append("Boosts");
        if (save.Boosts == null) {
            text.Append(" null");
        } else {
            foreach (long boost in save.Boosts) {
                text.Append(' ').Append(boost);
            }
        }
        text.Append('\n');
        text.Append("BoostPlanetId ").Append(save.BoostPlanetId).Append('\n');
        text.Append("TutorialStep ").Append(save.TutorialStep).Append('\n');
        text.Append("LastUpdatedTime ").Append(save.LastUpdatedTime).Append('\n');
        return text.ToString();
    }

    static void Benches(StringBuilder text, string name, List<Bench> benches) {
        if (benches == null) {
            text.Append(name).Append(" null\n");
            return;
        }
        text.Append(name).Append(' ').Append(benches.Count).Append('\n');
        foreach (Bench b in benches) {
            text.Append("Bench _benchId=").Append(b._benchId).Append(" _id=").Append(b._id)
                .Append(" _recipeId=").Append(b._recipeId)
                .Append(" _secondsPassed=").Append(Bits(b._secondsPassed))
                .Append(" _isStarted=").Append(b._isStarted ? "true" : "false").Append('\n');
            text.Append("_frozenResources ").Append(PocketText(b._frozenResources)).Append('\n');
        }
    }

    static string PocketText(Pocket pocket) {
        if (pocket == null || pocket.Items == null) {
            return "null";
        }
        StringBuilder text = new StringBuilder("{");
        bool first = true;
        foreach (KeyValuePair<string, float> item in pocket.Items) {
            if (!first) {
                text.Append(',');
            }
            first = false;
            text.Append(Quote(item.Key)).Append(':').Append(Bits(item.Value));
        }
        return text.Append('}').ToString();
    }

    static string Bits(float value) {
        return "0x" + BitConverter.ToUInt32(BitConverter.GetBytes(value), 0).ToString("X8");
    }

    static string Quote(string value) {
        StringBuilder text = new StringBuilder("\"");
        foreach (char c in value) {
            if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
                text.Append(c);
            } else {
                text.Append("\\u").Append(((int)c).ToString("X4"));
            }
        }
        return text.Append('"').ToString();
    }
}

static class Program {
    static byte[] Serialize(GlobalSave save) {
        using (MemoryStream stream = new MemoryStream()) {
            new BinaryFormatter().Serialize(stream, save);
            return stream.ToArray();
        }
    }

    static GlobalSave Deserialize(byte[] bytes, FullNameBinder binder) {
        BinaryFormatter formatter = new BinaryFormatter();
        if (binder != null) {
            formatter.Binder = binder;
        }
        using (MemoryStream stream = new MemoryStream(bytes)) {
            return (GlobalSave)formatter.Deserialize(stream);
        }
    }

    // The peer at its best: its own bytes, read without a binder, after a warm-up.
    static void Bench(GlobalSave save, int count) {
        byte[] bytes = Serialize(save);
        FullNameBinder binder = null;
        for (int i = 0; i < count / 10 + 1; i++) {
            Deserialize(Serialize(save), binder);
        }
        Stopwatch watch = Stopwatch.StartNew();
        for (int i = 0; i < count; i++) {
            Serialize(save);
        }
        double serialize = watch.Elapsed.TotalMilliseconds * 1000.0 / count;
        watch.Restart();
        for (int i = 0; i < count; i++) {
            Deserialize(bytes, binder);
        }
        double deserialize = watch.Elapsed.TotalMilliseconds * 1000.0 / count;
        Console.Out.Write(string.Format(System.Globalization.CultureInfo.InvariantCulture,
            "bytes {0}\nserialize_us {1:F3}\ndeserialize_us {2:F3}\n", bytes.Length, serialize, deserialize));
    }

    static int Main(string[] args) {
        try {
            if (args.Length == 3 && args[0] == "write") {
                File.WriteAllBytes(args[2], Serialize(Records.Build(args[1])));
            } else if (args.Length == 2 && args[0] == "print") {
                Console.Out.Write(Printer.Print(Records.Build(args[1])));
            } else if (args.Length == 2 && args[0] == "read") {
                FullNameBinder binder = new FullNameBinder();
                GlobalSave save = Deserialize(File.ReadAllBytes(args[1]), binder);
                Console.Out.Write(Printer.Print(save));
                foreach (string name in binder.Remapped) {
                    Console.Error.WriteLine("remapped " + name);
                }
            } else if (args.Length == 3 && args[0] == "bench") {
                Bench(Records.Build(args[1]), int.Parse(args[2]));
            } else if (args.Length == 3 && args[0] == "bench-file") {
                Bench(Deserialize(File.ReadAllBytes(args[1]), new FullNameBinder()), int.Parse(args[2]));
            } else {
                Console.Error.WriteLine("usage: write KIND FILE | print KIND | read FILE | bench KIND COUNT | bench-file FILE COUNT");
                return 2;
            }
            return 0;
        } catch (Exception error) {
            Console.Error.WriteLine(error.GetType().Name + ": " + error.Message);
            return 1;
        }
    }
}
