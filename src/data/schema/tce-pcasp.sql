/*
  Accounting-plan database (TCE_PCASP.FDB): the per-state rules of the public-sector chart of
  accounts that the accounting-plan engine reads. Run by DatabaseCreator on a database created
  with DEFAULT CHARACTER SET WIN1252, dialect 3; the rows come from a separate script.

  The engine builds its queries with the names in lower case (uf, ano, codre, nomearq ...);
  unquoted names fold to upper case, so they are created unquoted here.
*/

-- Which of the default ("SP") tables a state uses, and its first PCASP year.
CREATE TABLE ESTADOS_PCASP (
  UF                     CHAR(2) NOT NULL,
  UTILIZA_RECEITA_PADRAO CHAR(1),
  UTILIZA_DESPESA_PADRAO CHAR(1),
  UTILIZA_PLANO_PADRAO   CHAR(1),
  EXERC_INICIAL          VARCHAR(4),
  CONSTRAINT PK_ESTADOS_PCASP PRIMARY KEY (UF)
);

/* Expense category (written without dots) -> accounts of the commitment entry and the SQL
   conditions, with the marker / *CONTA* /, that pick the journal lines of each side. */
CREATE TABLE TABCATEC (
  CATEC           VARCHAR(20) NOT NULL,
  UF              CHAR(2) NOT NULL,
  ANO             VARCHAR(4) NOT NULL,
  EMPENHO_DEBITO  VARCHAR(4000),
  EMPENHO_CREDITO VARCHAR(4000),
  CONTA_VARIACAO  VARCHAR(21),
  CONTA_COMPETEN  VARCHAR(21),
  CONSTRAINT PK_TABCATEC PRIMARY KEY (CATEC, UF, ANO)
);

-- Revenue code (written without dots) -> variation and accrual accounts and their conditions.
CREATE TABLE TABRECEITA (
  CODRE           VARCHAR(16) NOT NULL,
  UF              CHAR(2) NOT NULL,
  ANO             VARCHAR(4) NOT NULL,
  FILTRO_VARIACAO VARCHAR(4000),
  FILTRO_COMPETEN VARCHAR(4000),
  CONTA_VARIACAO  VARCHAR(21),
  CONTA_COMPETEN  VARCHAR(21),
  CONSTRAINT PK_TABRECEITA PRIMARY KEY (CODRE, UF, ANO)
);

/* Accounts of each accounting event, in entry order (GRUPO): the engine takes the row after
   a debit row as its counterpart. No key: the same order number recurs per event and year. */
CREATE TABLE GRUPO (
  GRUPO           INTEGER,
  CONTA           VARCHAR(21),
  D_C             CHAR(1),
  EVENTO          VARCHAR(10),
  ANO             VARCHAR(4),
  UF              CHAR(2)
);

CREATE INDEX IX_GRUPO_EVENTO ON GRUPO (EVENTO, ANO, UF);

-- Auxiliary files kept in the database (annex templates and the like), by upper-case name.
CREATE TABLE ARQ_AUX (
  CODIGO          INTEGER NOT NULL,
  DADOS           BLOB SUB_TYPE 0,
  NOMEARQ         VARCHAR(60),
  CONSTRAINT PK_ARQ_AUX PRIMARY KEY (CODIGO)
);

CREATE INDEX IX_ARQ_AUX_NOMEARQ ON ARQ_AUX (NOMEARQ);
